/*
 * Exposes the bench's and the title's widgets to Qt's accessibility layer. A factory answers only
 * for the two widgets recorded by installAccessibility, and builds a FormAccessible that registers
 * one PartAccessible for each part bench::readParts finds. A part keeps only its index: each query
 * rereads all parts and picks that index, so role, texts, state and bounds follow the program as
 * it is at that moment. After each change of the bench widget, tellChanges compares a fresh
 * reading with the one kept from its last call and raises value, show or hide, description and
 * focus events.
 */
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <vector>

#include "app/form_widget.h"
#include "app/qt_text.h"
#include "bench/describe.h"
#include "bench/program.h"
#include "scene/texts.h"

namespace app {

namespace {

// One part of a window, as bench::readParts() finds it each time it is asked.
class PartAccessible final : public QAccessibleInterface,
                             public QAccessibleActionInterface,
                             public QAccessibleValueInterface {
 public:
  PartAccessible(FormWidget& widget, bench::Program& program, std::size_t index)
      : widget_(widget), program_(program), index_(index) {}

  // Rereads every part and copies out this one. index_ must stay inside the list readParts
  // returns, so the list has to keep the length and order it had when the form was built.
  bench::ReadPart now() const { return bench::readParts(program_, widget_.window())[index_]; }

  // No QObject backs a part, so there is nothing whose lifetime could be tracked; validity is
  // reported as always true, and object() is null for the same reason.
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_.windowHandle(); }
  // The parent is the widget's own interface, found through the installed factory.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&widget_);
  }
  // Parts are leaves: no children, and no child at any point.
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The reader cannot change a part's texts.
  void setText(QAccessible::Text, const QString&) override {}

  // A button, a slider where the part has a number, and the field of view a label.
  QAccessible::Role role() const override {
    const bench::ReadPart part = now();
    if (!part.pressable) return QAccessible::StaticText;
    return part.amount ? QAccessible::Slider : QAccessible::Button;
  }

  // Name, Description and Value come from the part's own strings; any other kind of text is empty.
  QString text(QAccessible::Text t) const override {
    const bench::ReadPart part = now();
    switch (t) {
      case QAccessible::Name:
        return qstr(part.name);
      case QAccessible::Description:
        return qstr(part.description);
      case QAccessible::Value:
        return qstr(part.value);
      default:
        return {};
    }
  }

  QAccessible::State state() const override {
    const bench::ReadPart part = now();
    QAccessible::State s;
    s.focusable = part.pressable;
    // A part counts as focused only while the widget itself holds keyboard focus, so a part marked
    // focused in an unfocused window is not reported.
    s.focused = part.focused && widget_.hasFocus();
    s.invisible = part.shown == nullptr;
    return s;
  }

  // The part's bounds on the screen, through the widget's viewport.
  QRect rect() const override {
    const forms::Control* shown = now().shown;
    // A part with nothing shown gets an empty rectangle, so childAt never picks it.
    if (!shown) return {};
    const forms::Rect r = shown->bounds();
    const forms::Viewport v = widget_.viewport();
    // Form coordinates become widget pixels through the viewport, then screen coordinates through
    // mapToGlobal, one corner at a time.
    const QPoint topLeft = QPointF(v.pixelX(r.left), v.pixelY(r.top)).toPoint();
    const QPoint bottomRight =
        QPointF(v.pixelX(r.left + r.width), v.pixelY(r.top + r.height)).toPoint();
    return QRect(widget_.mapToGlobal(topLeft), widget_.mapToGlobal(bottomRight));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    const bench::ReadPart part = now();
    // Only pressable parts offer the action interface, and only parts with an amount offer the
    // value interface; the rest appear to the reader as plain objects.
    if (t == QAccessible::ActionInterface && part.pressable)
      return static_cast<QAccessibleActionInterface*>(this);
    if (t == QAccessible::ValueInterface && part.amount)
      return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
  }
  // A single action, the press, which does what Enter does.
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    if (name != pressAction()) return;
    // After the reader's call has returned: the action may open a modal box.
    QTimer::singleShot(0, &widget_, [this] {
      // The widget is the timer's context, so the press and the refresh run on its event loop, and
      // the call is dropped if the widget is destroyed first.
      bench::pressPart(program_, widget_.window(), index_);
      widget_.refresh();
    });
  }

  // The number, read only: the buttons turn the part, as the mouse's do.
  QVariant currentValue() const override { return now().amount.value_or(0); }
  // Ignored: the reader cannot set the number.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return {}; }
  QVariant minimumValue() const override { return {}; }
  // Bounds are left unset; a step of one is given.
  QVariant minimumStepSize() const override { return 1; }

 private:
  FormWidget& widget_;
  bench::Program& program_;
  // The part's position in bench::readParts' list, fixed when the form was built.
  std::size_t index_;
};

// A widget of the program with its parts as children, each registered once and kept for
// the program's life.
class FormAccessible final : public QAccessibleWidget {
 public:
  FormAccessible(FormWidget& widget, bench::Program& program)
      : QAccessibleWidget(&widget, QAccessible::Client, qstr(scene::text::current().experimentName)) {
    // The parts are counted once, here. The list fixes the count and order of the children for the
    // form's life.
    const std::size_t count = bench::readParts(program, widget.window()).size();
    for (std::size_t i = 0; i < count; ++i) {
      auto* part = new PartAccessible(widget, program, i);
      // Registration hands each part to Qt's registry, which gives it an id and owns it from then
      // on.
      QAccessible::registerAccessibleInterface(part);
      parts_.push_back(part);
    }
  }

  QString text(QAccessible::Text t) const override {
    // The name is read again from the current texts on each call, so it follows a change of
    // language; other kinds of text come from the widget.
    return t == QAccessible::Name ? qstr(scene::text::current().experimentName) : QAccessibleWidget::text(t);
  }
  int childCount() const override { return int(parts_.size()); }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? parts_[std::size_t(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < parts_.size(); ++i)
      if (parts_[i] == child) return int(i);
    return -1;
  }
  // x and y are screen coordinates, as rect() gives them; the first part whose rectangle holds the
  // point wins.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (PartAccessible* part : parts_)
      if (part->rect().contains(x, y)) return part;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    // Uses the same test as state(), so it finds a part only while the widget has focus.
    for (PartAccessible* part : parts_)
      if (part->state().focused) return part;
    return nullptr;
  }

 private:
  std::vector<PartAccessible*> parts_;
};

// Keeps what installAccessibility was given. Qt calls the factory as a plain function pointer, so
// the factory cannot capture these values and reads them from here.
struct Installed {
  bench::Program* program = nullptr;
  // The bench's widget, then the title's.
  FormWidget* widgets[2] = {};
};
Installed& installed() {
  static Installed i;
  return i;
}

// Builds an interface only for the two recorded widgets, and only once a program is recorded. For
// any other object it returns null, so Qt's other factories and its defaults apply.
QAccessibleInterface* factory(const QString&, QObject* object) {
  Installed& i = installed();
  for (FormWidget* widget : i.widgets)
    if (i.program && object && object == widget) return new FormAccessible(*widget, *i.program);
  return nullptr;
}

// What the reader was last told of the bench, to tell it what changed after an event:
// each part's state and whether it shows, the field of view, the focus.
struct Told {
  std::vector<bench::ReadPart> parts;
  // Index of the focused part, or -1 when none is focused.
  int focused = -1;
};

void tellChanges(FormWidget& widget, bench::Program& program) {
  // Does nothing while no reader is listening.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&widget);
  if (!form) return;
  // Shared by every call. It starts empty, so the first call only records the reading and raises
  // no events for the initial state.
  static Told told;
  Told now{bench::readParts(program, widget.window()), -1};
  const auto tell = [](QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); };
  for (std::size_t i = 0; i < now.parts.size(); ++i) {
    const bench::ReadPart& part = now.parts[i];
    QAccessibleInterface* child = form->child(int(i));
    if (part.focused && widget.hasFocus()) now.focused = int(i);
    if (told.parts.empty()) continue;
    // Compares each part with the one at the same position in the last reading, which relies on
    // the list keeping its length.
    const bench::ReadPart& before = told.parts[i];
    if (part.value != before.value) {
      // A slider's number, where it has one; otherwise the part's words.
      QAccessibleValueChangeEvent event(
          child, part.amount ? QVariant(*part.amount) : QVariant(qstr(part.value)));
      QAccessible::updateAccessibility(&event);
    }
    // Only a change between shown and not shown is told, not a change from one shown control to
    // another.
    if ((part.shown == nullptr) != (before.shown == nullptr))
      tell(QAccessibleEvent(child, part.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide));
    if (part.description != before.description)
      tell(QAccessibleEvent(child, QAccessible::DescriptionChanged));
  }
  // Focus is announced only when some part holds it and it differs from last time; losing focus
  // raises nothing.
  if (now.focused >= 0 && now.focused != told.focused)
    tell(QAccessibleEvent(form->child(now.focused), QAccessible::Focus));
  told = std::move(now);
}

}  // namespace

void installAccessibility(bench::Program& program, FormWidget& bench, FormWidget& title) {
  // The program and widgets are recorded before the factory is installed, so the factory can
  // answer from the first query. Only the bench widget reports its changes.
  installed() = {&program, {&bench, &title}};
  QAccessible::installFactory(factory);
  bench.whenChanged([&bench, &program] { tellChanges(bench, program); });
}

}  // namespace app
