#include "app/repaint_tracker.h"

#include <vector>

#include "app/painter.h"

namespace app {

namespace {

// The items of each control, by its place in the stacking order, and the window's own.
using ByOwner = std::vector<std::vector<const forms::Item*>>;
ByOwner byOwner(const forms::DisplayList& list, std::size_t controls) {
  ByOwner owners(controls + 1);
  for (const forms::DrawItem& d : list.items)
    owners[static_cast<std::size_t>(d.owner + 1)].push_back(&d.item);
  return owners;
}

bool same(const std::vector<const forms::Item*>& a, const std::vector<const forms::Item*>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(*a[i] == *b[i])) return false;
  return true;
}

}  // namespace

QRegion RepaintTracker::changes(QSize size, const forms::Viewport& view) {
  forms::DisplayList now = window_.draw();
  const QRect whole(QPoint(0, 0), size);
  QRegion region;
  if (stale_) {
    region = whole;
  } else {
    const std::size_t n = window_.controls().size();
    const ByOwner before = byOwner(recorded_, n), after = byOwner(now, n);
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (same(before[i], after[i])) continue;
      if (i == 0) {  // the window's own background
        region = whole;
        break;
      }
      for (const forms::Item* item : before[i]) region += pixelsReached(*item, view);
      for (const forms::Item* item : after[i]) region += pixelsReached(*item, view);
    }
    region &= whole;
  }
  recorded_ = std::move(now);
  stale_ = false;
  return region;
}

void RepaintTracker::painted(const QRegion& region, QSize size) {
  if (region.contains(QRect(QPoint(0, 0), size))) {
    // The whole window shows the present state.
    recorded_ = window_.draw();
    stale_ = false;
  } else if (!stale_ && !(window_.draw().items == recorded_.items)) {
    // Part of the window was painted from a state the tracker has not seen (during a
    // message box inside a handler, say): the next event repaints everything.
    stale_ = true;
  }
}

}  // namespace app
