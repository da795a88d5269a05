// Which pixels of a window an event changed. A handler changes a handful of controls, and
// repainting the whole bench after each one costs more than painting its pictures once;
// the tracker remembers how each control looked when it was last painted, and after an
// event names the places of the controls that look different now, old and new.
#pragma once

#include <QRect>
#include <QRegion>
#include <string>
#include <vector>

#include "forms/window.h"

namespace app {

class RepaintTracker {
 public:
  explicit RepaintTracker(const forms::Window& window) : window_(window) {}

  // What to repaint after an event, in a window of this size; the whole window when
  // something was painted since the last event that the tracker did not account for.
  QRegion changes(QSize size);
  // A paint has happened over this region of a window of this size.
  void painted(const QRegion& region, QSize size);

 private:
  // Everything about a control that decides its pixels.
  struct Look {
    QRect rect;  // empty when it is hidden or draws nothing
    std::string caption;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 0;
    bool operator==(const Look&) const = default;
  };
  std::vector<Look> looks() const;

  const forms::Window& window_;
  std::vector<Look> recorded_;  // as last painted; empty before the first whole paint
  bool stale_ = true;
};

}  // namespace app
