#include "app/repaint_tracker.h"

#include <map>
#include <vector>

#include "app/painter.h"

namespace app {

namespace {

// The items of each part of the window, by owner: the window's own, each control's and
// each overlay's. A part missing from one list has no items there.
using Items = std::vector<const forms::Item*>;
using ByOwner = std::map<int, Items>;
ByOwner byOwner(const forms::DisplayList& list) {
  ByOwner owners;
  for (const forms::DrawItem& d : list.items) owners[d.owner].push_back(&d.item);
  return owners;
}

bool same(const Items& a, const Items& b) {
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
    ByOwner before = byOwner(recorded_), after = byOwner(now);
    // Every owner in both, so that the two walk in step.
    for (const auto& [owner, items] : before) after.try_emplace(owner);
    for (const auto& [owner, items] : after) before.try_emplace(owner);
    for (auto b = before.begin(), a = after.begin(); b != before.end(); ++b, ++a) {
      if (same(b->second, a->second)) continue;
      if (b->first == forms::kWindowItem) {
        region = whole;
        break;
      }
      for (const forms::Item* item : b->second) region += pixelsReached(*item, view);
      for (const forms::Item* item : a->second) region += pixelsReached(*item, view);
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
