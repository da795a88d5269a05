/*
 * Builds a window's controls from its layout and routes input through them. Mouse events record
 * the pointer, find the front-most visible control there with controlAt, and raise the handler
 * bound under that control's name or the surface's. They do this through dispatch, which turns an
 * escaping exception into a runtime failure and runs nothing once the runtime has halted. A left
 * press remembers its control, and the matching release raises Click only over that same control.
 * Key chords reach this mouse path through pressOn, and window operations update the model first
 * and then tell the runtime.
 */
#include "forms/window.h"

#include <algorithm>
#include <exception>

namespace forms {

// The window keeps a reference to the layout, so the layout must outlive it. Controls are created
// in the table's order, which is stacking order with the front-most first.
Window::Window(const WindowLayout& layout, Runtime& runtime)
    : layout_(layout), runtime_(runtime), width_(layout.clientWidth), height_(layout.clientHeight) {
  controls_.reserve(layout.controls.size());
  for (const ControlRow& row : layout.controls) controls_.push_back(Control::fromRow(row));
}

Control* Window::find(std::string_view name, int index) const {
  for (const auto& c : controls_)
    if (c->name() == name && c->index() == index) return c.get();
  return nullptr;
}

// Because controls_ runs front-most first, the first visible hit wins, and a control lying behind
// another at the point is never returned.
Control* Window::controlAt(Twips x, Twips y) const {
  for (const auto& c : controls_)
    if (c->Visible && c->hits(x, y)) return c.get();
  return nullptr;
}

Control* Window::controlUnderPointer() const {
  return pointer_ ? controlAt(pointer_->first, pointer_->second) : nullptr;
}

// Tries the centre first, then scans rows from the top left in steps of one pixel (15 twips). For
// example, a 30 by 30 twip control at the origin tries (15,15), then (0,0), (15,0), (0,15) and
// (15,15).
std::optional<Window::Point> Window::reachablePoint(const Control& target) const {
  if (!target.Visible) return std::nullopt;
  const Rect r = target.bounds();
  const Point centre{r.left + r.width / 2, r.top + r.height / 2};
  if (controlAt(centre.x, centre.y) == &target) return centre;
  for (Twips y = r.top; y < r.top + r.height; y += kTwipsPerPixel)
    for (Twips x = r.left; x < r.left + r.width; x += kTwipsPerPixel)
      if (controlAt(x, y) == &target) return Point{x, y};
  return std::nullopt;
}

// The release goes through mouseUp at the same point, so Click is raised only if the MouseDown
// handler left the control front-most there.
bool Window::pressOn(const Control& target, int button) {
  const auto p = reachablePoint(target);
  if (!p) return false;
  mouseDown(p->x, p->y, button);
  mouseUp(p->x, p->y, button);
  return true;
}

void Window::addOverlay(const Overlay& overlay) { overlays_.push_back(&overlay); }

// A control's own cursor wins only when it is not Arrow. Over an Arrow control or the bare
// surface, the layout's cursor shows.
Cursor Window::cursorAt(Twips x, Twips y) const {
  const Control* c = controlAt(x, y);
  if (c && c->cursor() != Cursor::Arrow) return c->cursor();
  return layout_.cursor;
}

DisplayList Window::draw() const {
  DisplayList list;
  list.designWidth = layout_.designWidth;
  list.designHeight = layout_.designHeight;
  list.backColour = layout_.backColour;
  // The background is drawn at its natural size when the layout can report one. Otherwise it spans
  // the window's current width and height.
  if (!layout_.background.empty()) {
    Rect whole{0, 0, width_, height_};
    if (layout_.pictureSize) {
      const PictureSize size = layout_.pictureSize(layout_.background);
      whole = {0, 0, size.width * kTwipsPerPixel, size.height * kTwipsPerPixel};
    }
    list.items.push_back({kWindowItem, ImageItem{layout_.background, whole, false}});
  }
  std::vector<Item> drawn;
  // Controls are walked back to front so that later items lie in front. Each item carries its
  // control's position in controls_ as its owner.
  for (int i = static_cast<int>(controls_.size()) - 1; i >= 0; --i) {
    const Control& c = *controls_[static_cast<std::size_t>(i)];
    if (!c.Visible) continue;
    drawn.clear();
    c.draw(layout_, drawn);
    for (Item& item : drawn) list.items.push_back({i, std::move(item)});
  }
  // Overlays follow every control, in the order they were added.
  for (std::size_t k = 0; k < overlays_.size(); ++k) {
    drawn.clear();
    overlays_[k]->draw(drawn);
    for (Item& item : drawn) list.items.push_back({overlayOwner(int(k)), std::move(item)});
  }
  return list;
}

void Window::on(std::string_view name, Event event, Handler handler) {
  // Only the name is checked. A second binding for the same name and event replaces the first.
  const bool named = name == kSurface || std::any_of(controls_.begin(), controls_.end(),
                                                      [name](const auto& c) { return c->name() == name; });
  if (!named) throw RuntimeError("No control '" + std::string(name) + "' to bind a handler to");
  handlers_[{std::string(name), event}] = std::move(handler);
}

template <class Call>
void Window::dispatch(Call&& call) {
  if (runtime_.halted()) return;
  try {
    call();
  } catch (const std::exception& e) {
    runtime_.fail(e.what());
  } catch (...) {
    runtime_.fail("unknown error");
  }
}

void Window::raise(const Control* target, Event event, MouseArgs args) {
  // A null target stands for the window surface. For a control, args.index becomes its index,
  // kNoIndex outside an array.
  const std::string name(target ? std::string_view(target->name()) : kSurface);
  const auto it = handlers_.find(std::pair{name, event});
  if (it == handlers_.end()) return;
  if (target) args.index = target->index();
  dispatch([&] { it->second(args); });
}

void Window::key(Key key) {
  if (!keyHandler_) return;
  lastInputWasKey_ = true;
  // keying_ stays set while the key handler runs, so the mouse presses it makes do not clear
  // lastInputWasKey_.
  keying_ = true;
  dispatch([&] { keyHandler_(key); });
  keying_ = false;
}

void Window::mouseDown(Twips x, Twips y, int button, int shift) {
  pointer_ = {x, y};
  if (!keying_) lastInputWasKey_ = false;
  const Control* target = controlAt(x, y);
  // Only a left press is remembered. A press of any other button clears a pending left press, so
  // no Click follows it.
  pressed_ = button == kLeftButton ? target : nullptr;
  raise(target, Event::MouseDown, {kNoIndex, button, shift, x, y});
}

void Window::mouseUp(Twips x, Twips y, int button, int shift) {
  pointer_ = {x, y};
  // std::exchange clears the press whatever the release lands on, so a release away from the
  // control ends the press without a Click.
  if (button != kLeftButton) return;
  const Control* pressed = std::exchange(pressed_, nullptr);
  if (pressed && pressed == controlAt(x, y))
    raise(pressed, Event::Click, {kNoIndex, button, shift, x, y});
}

void Window::onKey(char letter, int shift, std::string_view name) {
  keys_[{letter, shift}] = std::string(name);
}

bool Window::keyDown(char letter, int shift) {
  const auto it = keys_.find({letter, shift});
  if (it == keys_.end() || !visible_ || runtime_.halted()) return false;
  // find is called with kNoIndex, so a chord reaches only a control outside any control array.
  const Control* target = find(it->second);
  return target && pressOn(*target, kLeftButton);
}

void Window::mouseMove(Twips x, Twips y, int buttons, int shift) {
  pointer_ = {x, y};
  raise(controlAt(x, y), Event::MouseMove, {kNoIndex, buttons, shift, x, y});
}

void Window::wheel(Twips x, Twips y, int notches) {
  pointer_ = {x, y};
  raise(controlAt(x, y), Event::Wheel, {kNoIndex, 0, 0, x, y, notches});
}

void Window::Show() {
  if (!loaded_) return;
  // Centring happens only on the first Show; later Shows keep any position set since. For example,
  // a screen 19200 twips wide and a window 9600 wide give a left of 4800.
  if (layout_.centred && !shownBefore_) {
    left_ = (runtime_.screenWidth() - width_) / 2;
    top_ = (runtime_.screenHeight() - height_) / 2;
  }
  shownBefore_ = true;
  visible_ = true;
  runtime_.windowChanged(*this, WindowChange::Shown);
}

void Window::Hide() {
  visible_ = false;
  runtime_.windowChanged(*this, WindowChange::Hidden);
}

void Window::Unload() {
  // The Unload handler runs while the window is still loaded and visible. unloading_ is set before
  // it and never cleared, so any later Unload returns at once.
  if (!loaded_ || unloading_) return;  // an unload handler may unload the other window back
  unloading_ = true;
  raise(nullptr, Event::Unload, {});
  loaded_ = false;
  visible_ = false;
  runtime_.windowChanged(*this, WindowChange::Unloaded);
}

void Window::setLeft(Twips left) {
  left_ = left;
  runtime_.windowChanged(*this, WindowChange::Moved);
}

void Window::setTop(Twips top) {
  top_ = top;
  runtime_.windowChanged(*this, WindowChange::Moved);
}

// Size changes are reported as Moved too. draw uses width_ and height_ for a background whose size
// the layout cannot report.
void Window::setWidth(Twips width) {
  width_ = width;
  runtime_.windowChanged(*this, WindowChange::Moved);
}

void Window::setHeight(Twips height) {
  height_ = height;
  runtime_.windowChanged(*this, WindowChange::Moved);
}

}  // namespace forms
