#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/form_widget.h"
#include "app/qt_text.h"
#include "bench/describe.h"
#include "bench/focus.h"
#include "bench/program.h"
#include "scene/texts.h"

namespace app {

namespace {

namespace text = scene::text;

// What a screen reader learns of one part, asked afresh each time.
struct PartFacts {
  QAccessible::Role role = QAccessible::Button;
  std::function<QString()> name;
  std::function<QString()> description;
  std::function<QString()> value;  // empty where the part has no state
  std::function<int()> amount;     // a slider's state as a number
  std::function<const forms::Control*()> shown;  // where it lies; null while it cannot be reached
  std::function<void()> press;  // the default action; null for none
  std::function<bool()> focused;
};

class PartAccessible final : public QAccessibleInterface,
                             public QAccessibleActionInterface,
                             public QAccessibleValueInterface {
 public:
  PartAccessible(FormWidget& widget, PartFacts facts) : widget_(widget), facts_(std::move(facts)) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_.windowHandle(); }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&widget_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return facts_.role; }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return facts_.name();
      case QAccessible::Description: return facts_.description();
      case QAccessible::Value: return facts_.value ? facts_.value() : QString();
      default: return {};
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = facts_.press != nullptr;
    s.focused = facts_.focused && facts_.focused() && widget_.hasFocus();
    s.invisible = facts_.shown() == nullptr;
    return s;
  }

  // The part's bounds on the screen, through the widget's viewport.
  QRect rect() const override {
    const forms::Control* part = facts_.shown();
    if (!part) return {};
    const forms::Rect r = part->bounds();
    const forms::Viewport v = widget_.viewport();
    const QPointF topLeft(v.pixelX(r.left), v.pixelY(r.top));
    const QPointF bottomRight(v.pixelX(r.left + r.width), v.pixelY(r.top + r.height));
    return QRect(widget_.mapToGlobal(topLeft.toPoint()), widget_.mapToGlobal(bottomRight.toPoint()));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface && facts_.press) return static_cast<QAccessibleActionInterface*>(this);
    if (t == QAccessible::ValueInterface && facts_.amount) return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
  }
  // The state as a number: read only, turned by the buttons as the mouse turns it.
  QVariant currentValue() const override { return facts_.amount(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return {}; }
  QVariant minimumValue() const override { return {}; }
  QVariant minimumStepSize() const override { return 1; }
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !facts_.press) return;
    // After the reader's call has returned: the action may open a modal box.
    QTimer::singleShot(0, &widget_, [this] {
      facts_.press();
      widget_.refresh();
    });
  }

 private:
  FormWidget& widget_;
  PartFacts facts_;
};

// A widget of the program with its parts as children. Each part is registered once and
// kept for the program's life.
class FormAccessible final : public QAccessibleWidget {
 public:
  FormAccessible(FormWidget& widget, QString name, std::vector<PartFacts> parts)
      : QAccessibleWidget(&widget, QAccessible::Client, name), name_(std::move(name)) {
    for (PartFacts& facts : parts) {
      auto* part = new PartAccessible(widget, std::move(facts));
      QAccessible::registerAccessibleInterface(part);
      parts_.push_back(part);
    }
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? name_ : QAccessibleWidget::text(t);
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
  QAccessibleInterface* childAt(int x, int y) const override {
    for (PartAccessible* part : parts_)
      if (part->rect().contains(x, y)) return part;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    for (PartAccessible* part : parts_)
      if (part->state().focused) return part;
    return nullptr;
  }

 private:
  QString name_;
  std::vector<PartAccessible*> parts_;
};

struct Widgets {
  bench::Program* program = nullptr;
  FormWidget* bench = nullptr;
  FormWidget* title = nullptr;
};
Widgets& installed() {
  static Widgets widgets;
  return widgets;
}

std::vector<PartFacts> benchParts(bench::Program& program) {
  bench::LabBench& lab = program.lab;
  std::vector<PartFacts> parts;
  const auto order = bench::focusOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bench::FocusStop& stop = order[i];
    PartFacts facts;
    facts.role = stop.amount ? QAccessible::Slider : QAccessible::Button;
    facts.name = [&stop] { return qstr(stop.name); };
    facts.description = [&stop] { return qstr(stop.hint); };
    if (stop.value) facts.value = [&stop, &lab] { return qstr(stop.value(lab)); };
    if (stop.amount) facts.amount = [&stop, &lab] { return stop.amount(lab); };
    facts.shown = [&stop, &lab]() -> const forms::Control* {
      const forms::Control* part = stop.standing(lab);
      return part && lab.window.reachablePoint(*part) ? part : nullptr;
    };
    facts.press = [i, &lab] {
      if (lab.keyboard.focus(i)) lab.window.key(forms::Key::Enter);
    };
    facts.focused = [i, &lab] { return lab.keyboard.focusedStop() == i; };
    parts.push_back(std::move(facts));
  }
  PartFacts field;
  field.role = QAccessible::StaticText;
  field.name = [] { return qstr(text::kFieldName); };
  field.description = [&lab] { return qstr(bench::describeFieldOfView(lab)); };
  field.shown = [&lab] { return &lab.field; };
  parts.push_back(std::move(field));
  return parts;
}

std::vector<PartFacts> titleParts(bench::Program& program) {
  PartFacts start;
  start.name = [] { return qstr(text::kTitleName); };
  start.description = [] { return qstr(text::kClickToStart); };
  start.shown = [&program]() -> const forms::Control* {
    const auto& controls = program.titleWindow.controls();
    return controls.empty() ? nullptr : controls.front().get();
  };
  start.press = [&program] { program.titleWindow.key(forms::Key::Enter); };
  start.focused = [] { return true; };
  return {start};
}

QAccessibleInterface* factory(const QString&, QObject* object) {
  Widgets& w = installed();
  if (!w.program || !object) return nullptr;
  if (object == w.bench)
    return new FormAccessible(*w.bench, qstr(text::kExperimentName), benchParts(*w.program));
  if (object == w.title) return new FormAccessible(*w.title, qstr(text::kExperimentName), titleParts(*w.program));
  return nullptr;
}

// What the reader was last told of the bench, to tell it what changed after an event.
struct Said {
  std::vector<QString> values;
  std::vector<bool> shown;
  QString field;
  int focused = -1;
};

void tellChanges(FormWidget& widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&widget);
  if (!form) return;
  static Said said;
  Said now;
  for (int i = 0; i < form->childCount(); ++i) {
    QAccessibleInterface* part = form->child(i);
    now.values.push_back(part->text(QAccessible::Value));
    now.shown.push_back(!part->state().invisible);
    if (part->state().focused) now.focused = i;
  }
  now.field = form->child(form->childCount() - 1)->text(QAccessible::Description);
  const bool first = said.values.empty();
  for (int i = 0; !first && i < form->childCount(); ++i) {
    QAccessibleInterface* part = form->child(i);
    const auto k = std::size_t(i);
    if (now.values[k] != said.values[k]) {
      // A slider's number, where it has one; otherwise the part's words.
      QAccessibleValueInterface* value = part->valueInterface();
      QAccessibleValueChangeEvent event(part, value ? value->currentValue() : QVariant(now.values[k]));
      QAccessible::updateAccessibility(&event);
    }
    if (now.shown[k] != said.shown[k]) {
      QAccessibleEvent event(part, now.shown[k] ? QAccessible::ObjectShow : QAccessible::ObjectHide);
      QAccessible::updateAccessibility(&event);
    }
  }
  if (!first && now.field != said.field) {
    QAccessibleEvent event(form->child(form->childCount() - 1), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (now.focused >= 0 && now.focused != said.focused) {
    QAccessibleEvent event(form->child(now.focused), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
  said = std::move(now);
}

}  // namespace

void installAccessibility(bench::Program& program, FormWidget& bench, FormWidget& title) {
  installed() = {&program, &bench, &title};
  QAccessible::installFactory(factory);
  bench.whenChanged([&bench] { tellChanges(bench); });
}

}  // namespace app
