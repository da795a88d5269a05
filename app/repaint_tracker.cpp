#include "app/repaint_tracker.h"

#include "app/painter.h"

namespace app {

QRegion RepaintTracker::changes(QSize size, const forms::Viewport& view, double density) {
  forms::DisplayList now = window_.draw();
  const QRect whole(QPoint(0, 0), size);
  QRegion region;
  const forms::Changes changed = forms::changes(recorded_, now);
  if (stale_ || changed.everything) {
    region = whole;
  } else {
    const forms::Device device(view, density);
    for (const forms::Item* item : changed.items) region += logical(device.reach(*item), density);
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
