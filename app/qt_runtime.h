// The forms runtime on Qt: message boxes, the screen, and the widgets that show the
// windows of the model.
#pragma once

#include <QMessageBox>
#include <QRect>
#include <QStringList>
#include <map>
#include <memory>

#include "app/form_widget.h"
#include "app/picture_book.h"
#include "app/zoom.h"
#include "forms/runtime.h"

namespace app {

class QtRuntime : public forms::Runtime {
 public:
  QtRuntime(const PictureBook& pictures, ZoomSetting zoom = {});
  ~QtRuntime() override;

  // Gives a window of the model its widget; call before the window is first shown.
  FormWidget& attach(forms::Window& window);
  FormWidget* widgetOf(const forms::Window& window) const;

  void MsgBox(std::string_view prompt, std::string_view title) override;
  bool ask(std::string_view prompt, std::string_view title, std::string_view yes,
           std::string_view no) override;
  forms::Twips screenWidth() const override;
  forms::Twips screenHeight() const override;
  void windowChanged(forms::Window& window, forms::WindowChange change) override;

  // The zoom the windows are drawn at on the primary screen: fixed, or the largest at
  // which the bench's design area fits the screen's room for windows.
  double screenZoom() const;

 protected:
  void reportFailure(std::string_view message) override;
  // The primary screen's whole area and its room for windows, in logical pixels.
  virtual QRect screenGeometry() const;
  virtual QRect screenRoom() const;

 private:
  QWidget* activeParent() const;
  QRect geometryOf(const forms::Window& window) const;
  // Shows a box with these buttons, the first one accepting and the last one, which Escape
  // also chooses and which has the focus, rejecting. Returns the index of the one chosen.
  int showBox(QMessageBox::Icon icon, std::string_view title, std::string_view prompt,
              std::initializer_list<std::string_view> buttons);
  // Zooms a box like the bench and places it around `centre`, wholly on the screen.
  void fitBox(QMessageBox& box, QPoint centre) const;
  // Whether a window manager frames the windows (and so shows a box's title).
  bool windowManaged() const;
  // The screen changed: the windows cover and fit the new one. `resized`: its whole area
  // changed, not only its room for windows.
  void followScreen(bool resized);
  void firstWindowUp(int pictureScale);
  // The pictures a window shows now.
  static QStringList picturesOf(const forms::Window& window);

  const PictureBook& pictures_;
  ZoomSetting zoom_;
  std::map<const forms::Window*, std::unique_ptr<FormWidget>> widgets_;
  bool firstWindowUp_ = false;
  QMessageBox* openBox_ = nullptr;  // the box shown now, if any
};

}  // namespace app
