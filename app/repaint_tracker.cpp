#include "app/repaint_tracker.h"

#include "app/painter.h"

namespace app {

std::vector<RepaintTracker::Look> RepaintTracker::looks() const {
  std::vector<Look> all;
  all.reserve(window_.controls().size());
  for (const auto& c : window_.controls()) {
    Look look;
    if (c->Visible) look.rect = paintedRect(*c);
    if (!look.rect.isEmpty()) {
      if (c->kind() == forms::Kind::Label) {
        look.caption = static_cast<const forms::Label&>(*c).Caption;
      } else if (c->kind() == forms::Kind::Line) {
        const auto& line = static_cast<const forms::Line&>(*c);
        look.x1 = line.X1, look.y1 = line.Y1, look.x2 = line.X2, look.y2 = line.Y2;
        look.width = line.BorderWidth;
      }
    }
    all.push_back(std::move(look));
  }
  return all;
}

QRegion RepaintTracker::changes(QSize size) {
  std::vector<Look> now = looks();
  QRegion region;
  if (stale_ || now.size() != recorded_.size()) {
    region = QRect(QPoint(0, 0), size);
  } else {
    for (std::size_t i = 0; i < now.size(); ++i)
      if (!(now[i] == recorded_[i])) region += recorded_[i].rect.united(now[i].rect);
    region &= QRect(QPoint(0, 0), size);
  }
  recorded_ = std::move(now);
  stale_ = false;
  return region;
}

void RepaintTracker::painted(const QRegion& region, QSize size) {
  if (region.contains(QRect(QPoint(0, 0), size))) {
    // The whole window shows the present state.
    recorded_ = looks();
    stale_ = false;
  } else if (!stale_ && !(looks() == recorded_)) {
    // Part of the window was painted from a state the tracker has not seen (during a
    // message box inside a handler, say): the next event repaints everything.
    stale_ = true;
  }
}

}  // namespace app
