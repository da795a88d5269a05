// Which pixels of a window an event changed. A handler changes a handful of controls, and
// repainting the whole bench after each one costs more than painting its pictures once;
// the tracker keeps the display list as it was last painted, and after an event names the
// places of the controls and overlays whose items differ now, old and new.
#pragma once

#include <QRect>
#include <QRegion>

#include "forms/display_list.h"
#include "forms/viewport.h"
#include "forms/window.h"

namespace app {

class RepaintTracker {
 public:
  explicit RepaintTracker(const forms::Window& window) : window_(window) {}

  // What to repaint after an event, in a window of this size seen through this viewport at
  // this pixel density; the whole window when something was painted since the last event
  // that the tracker did not account for.
  QRegion changes(QSize size, const forms::Viewport& view, double density);
  // A paint has happened over this region of a window of this size.
  void painted(const QRegion& region, QSize size);

 private:
  const forms::Window& window_;
  forms::DisplayList recorded_;  // as last painted
  bool stale_ = true;            // nothing recorded, or the screen shows something else
};

}  // namespace app
