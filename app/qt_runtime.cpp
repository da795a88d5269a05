#include "app/qt_runtime.h"

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include "app/qt_text.h"
#include "bench/program.h"
#include "scene/scene.h"
#include "scene/texts.h"

namespace app {

using forms::kTwipsPerPixel;

QtRuntime::QtRuntime(const PictureBook& pictures, ZoomSetting zoom)
    : pictures_(pictures), zoom_(zoom) {
  // A projector plugged in or a resolution changed while the program runs.
  const auto watch = [this](QScreen* screen) {
    if (!screen) return;
    QObject::connect(screen, &QScreen::geometryChanged, [this] { followScreen(true); });
    QObject::connect(screen, &QScreen::availableGeometryChanged, [this] { followScreen(false); });
  };
  watch(QGuiApplication::primaryScreen());
  QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, [this, watch](QScreen* screen) {
    watch(screen);
    followScreen(true);
  });
}

QtRuntime::~QtRuntime() = default;

FormWidget& QtRuntime::attach(forms::Window& window) {
  auto& slot = widgets_[&window];
  slot = std::make_unique<FormWidget>(window, pictures_, zoom_);
  slot->whenFirstPainted([this](int scale) { firstWindowUp(scale); });
  return *slot;
}

QStringList QtRuntime::picturesOf(const forms::Window& window) {
  QStringList keys;
  for (const forms::DrawItem& d : window.draw().items)
    if (const auto* image = std::get_if<forms::ImageItem>(&d.item)) keys << qstr(image->picture);
  keys.removeDuplicates();
  return keys;
}

void QtRuntime::firstWindowUp(int pictureScale) {
  if (std::exchange(firstWindowUp_, true)) return;
  // While the student looks at the first window, what the others will show.
  QStringList keys;
  for (const auto& [window, widget] : widgets_)
    if (window->loaded() && !widget->isVisible()) keys << picturesOf(*window);
  keys.removeDuplicates();
  pictures_.decodeSoon(keys, pictureScale);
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

QRect QtRuntime::screenGeometry() const { return QGuiApplication::primaryScreen()->geometry(); }

QRect QtRuntime::screenRoom() const {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

double QtRuntime::screenZoom() const {
  return zoom_.viewport(QSizeF(screenRoom().size()), designSize(scene::benchWindow())).zoom;
}

bool QtRuntime::windowManaged() const {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return true;  // another platform: its windows always have a frame
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
  if (!atom) return false;
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool managed = property && xcb_get_property_value_length(property) > 0;
  std::free(property);
  std::free(atom);
  return managed;
}

void QtRuntime::fitBox(QMessageBox& box, QPoint centre) const {
  // Sized like the bench around it: the application's font zoomed as the bench is.
  QFont font = QApplication::font();
  font.setPixelSize(std::max(1, int(std::lround(QFontInfo(font).pixelSize() * screenZoom()))));
  box.setFont(font);
  for (QWidget* child : box.findChildren<QWidget*>()) child->setFont(font);
  box.adjustSize();
  // Wholly in the screen's room for windows.
  const QRect room = screenRoom();
  QRect place(QPoint(0, 0), box.size().boundedTo(room.size()));
  place.moveCenter(centre);
  place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
  place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
  box.setGeometry(place);
}

namespace {

class ChordsBehindBox final : public QObject {
 public:
  explicit ChordsBehindBox(const std::map<const forms::Window*, std::unique_ptr<FormWidget>>& widgets)
      : widgets_(widgets) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const auto chord = chordOf(key);
    if (!chord || !bench::chordHeard(bench::benchShortcuts(), chord->first, chord->second, true))
      return QObject::eventFilter(watched, event);
    // Taken here, so that the box does not take it for a shortcut of its own.
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    for (const auto& [window, widget] : widgets_)
      if (widget->isVisible() && widget->chord(key)) break;
    return true;
  }

 private:
  const std::map<const forms::Window*, std::unique_ptr<FormWidget>>& widgets_;
};

}  // namespace

int QtRuntime::showBox(QMessageBox::Icon icon, std::string_view title, std::string_view prompt,
                       std::initializer_list<std::string_view> buttons) {
  QMessageBox box(icon, qstr(title), qstr(prompt), QMessageBox::NoButton, activeParent());
  std::vector<QPushButton*> added;
  for (const std::string_view caption : buttons)
    added.push_back(box.addButton(qstr(caption), added.empty() ? QMessageBox::AcceptRole
                                                               : QMessageBox::RejectRole));
  // The last button, which Escape also chooses, has the focus.
  box.setDefaultButton(added.back());
  box.setEscapeButton(added.back());
  if (!windowManaged()) {
    // No frame shows the title: the box shows it above the prompt.
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<b>%1</b>").arg(qstr(title).toHtmlEscaped()));
    box.setInformativeText(qstr(prompt));
  }
  // Opened where the student's eyes are: beside the pointer that raised it, not in the
  // middle of a wide screen.
  fitBox(box, QCursor::pos());
  // A chord that changes nothing the box asks (the language switch's) reaches the windows
  // behind it; the box stays as it is.
  ChordsBehindBox chords(widgets_);
  box.installEventFilter(&chords);
  openBox_ = &box;
  box.exec();
  openBox_ = nullptr;
  const auto chosen = std::find(added.begin(), added.end(), box.clickedButton());
  return chosen == added.end() ? int(added.size()) - 1 : int(chosen - added.begin());
}

void QtRuntime::MsgBox(std::string_view prompt, std::string_view title) {
  showBox(QMessageBox::NoIcon, title, prompt, {scene::text::current().ok});
}

bool QtRuntime::ask(std::string_view prompt, std::string_view title, std::string_view yes,
                    std::string_view no) {
  return showBox(QMessageBox::Question, title, prompt, {yes, no}) == 0;
}

forms::Twips QtRuntime::screenWidth() const { return screenGeometry().width() * kTwipsPerPixel; }

forms::Twips QtRuntime::screenHeight() const {
  return screenGeometry().height() * kTwipsPerPixel;
}

QRect QtRuntime::geometryOf(const forms::Window& window) const {
  const QRect screen = screenGeometry();
  if (window.layout().centred) {
    // Zoomed like the bench and centred in the screen's room for windows.
    const QSize size =
        (QSizeF(window.width(), window.height()) / kTwipsPerPixel * screenZoom()).toSize();
    QRect place(QPoint(0, 0), size);
    place.moveCenter(screenRoom().center());
    return place;
  }
  // Placed by the model, on the primary screen.
  return QRect(screen.topLeft() + QPoint(window.left(), window.top()) / kTwipsPerPixel,
               QSize(window.width(), window.height()) / kTwipsPerPixel);
}

void QtRuntime::windowChanged(forms::Window& window, forms::WindowChange change) {
  FormWidget* widget = widgetOf(window);
  if (!widget) return;
  switch (change) {
    case forms::WindowChange::Shown:
      widget->setGeometry(geometryOf(window));
      // A window that covers the screen asks a window manager to maximize it, so that its
      // frame stays on screen; with none, it keeps the screen's geometry.
      if (window.layout().centred)
        widget->show();
      else
        widget->showMaximized();
      widget->raise();
      widget->activateWindow();
      break;
    case forms::WindowChange::Hidden: {
      widget->hide();
      // What only this window showed is decoded again if it is ever shown again.
      QStringList shownElsewhere;
      for (const auto& [other, otherWidget] : widgets_)
        if (other != &window && other->loaded()) shownElsewhere << picturesOf(*other);
      for (const QString& key : picturesOf(window))
        if (!shownElsewhere.contains(key)) pictures_.release(key.toStdString());
      break;
    }
    case forms::WindowChange::Moved:
      // A window manager keeps a window that covers the screen maximized, and tells it the
      // client area it grants; a geometry asked for besides would race with that, and
      // could leave the widget believing in a size it does not have.
      if (!window.layout().centred && widget->isVisible() && windowManaged()) break;
      widget->setGeometry(geometryOf(window));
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

void QtRuntime::followScreen(bool resized) {
  // An open box is zoomed anew and kept on the screen, about where it was.
  if (openBox_) fitBox(*openBox_, openBox_->geometry().center());
  for (const auto& [model, widget] : widgets_) {
    forms::Window& window = widget->window();
    if (!window.loaded()) continue;
    if (window.layout().centred) {
      widget->setGeometry(geometryOf(window));  // zoomed and centred anew
    } else if (resized) {
      // It covers the screen, as it did at start-up: without a window manager it takes the
      // new screen's geometry; a window manager keeps it maximized on the new screen.
      window.setWidth(screenWidth());
      window.setHeight(screenHeight());
    }
    // A panel come or gone leaves a maximized window to its manager.
  }
}

void QtRuntime::reportFailure(std::string_view message) {
  showBox(QMessageBox::Critical, scene::text::current().errorTitle, message, {scene::text::current().ok});
  for (const auto& entry : widgets_) entry.second->hide();
  QCoreApplication::exit(1);
}

}  // namespace app
