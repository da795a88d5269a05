#include "app/qt_runtime.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/qt_text.h"
#include "scene/texts.h"

namespace app {

namespace {


void showBox(QWidget* parent, QMessageBox::Icon icon, std::string_view title,
             std::string_view prompt) {
  QMessageBox box(icon, qstr(title), qstr(prompt), QMessageBox::NoButton, parent);
  box.addButton(qstr(scene::text::kOk), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

QtRuntime::~QtRuntime() = default;

FormWidget& QtRuntime::attach(forms::Window& window) {
  auto& slot = widgets_[&window];
  slot = std::make_unique<FormWidget>(window, pictures_);
  return *slot;
}

FormWidget* QtRuntime::widgetOf(const forms::Window& window) const {
  const auto it = widgets_.find(&window);
  return it == widgets_.end() ? nullptr : it->second.get();
}

QWidget* QtRuntime::activeParent() const {
  for (const auto& [window, widget] : widgets_)
    if (widget->isVisible()) return widget.get();
  return nullptr;
}

void QtRuntime::MsgBox(std::string_view prompt, std::string_view title) {
  showBox(activeParent(), QMessageBox::NoIcon, title, prompt);
}

forms::Twips QtRuntime::screenWidth() const {
  return QGuiApplication::primaryScreen()->geometry().width() * forms::kTwipsPerPixel;
}

forms::Twips QtRuntime::screenHeight() const {
  return QGuiApplication::primaryScreen()->geometry().height() * forms::kTwipsPerPixel;
}

void QtRuntime::windowChanged(forms::Window& window, forms::WindowChange change) {
  FormWidget* widget = widgetOf(window);
  if (!widget) return;
  const int s = forms::kTwipsPerPixel;
  switch (change) {
    case forms::WindowChange::Shown:
      widget->setGeometry(window.left() / s, window.top() / s, window.width() / s,
                          window.height() / s);
      widget->show();
      widget->raise();
      widget->activateWindow();
      break;
    case forms::WindowChange::Hidden:
      widget->hide();
      break;
    case forms::WindowChange::Moved:
      widget->setGeometry(window.left() / s, window.top() / s, window.width() / s,
                          window.height() / s);
      break;
    case forms::WindowChange::Unloaded: {
      widget->hide();
      bool anyLoaded = false;
      for (const auto& entry : widgets_) anyLoaded = anyLoaded || entry.first->loaded();
      if (!anyLoaded) QCoreApplication::exit(0);
      break;
    }
  }
}

void QtRuntime::reportFailure(std::string_view message) {
  showBox(activeParent(), QMessageBox::Critical, scene::text::kErrorTitle, message);
  for (const auto& entry : widgets_) entry.second->hide();
  QCoreApplication::exit(1);
}

}  // namespace app
