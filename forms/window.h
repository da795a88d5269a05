// A window of the forms runtime: its controls in stacking order, hit-testing, the
// routing of mouse events to bound handlers, and the window operations.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/display_list.h"
#include "forms/keys.h"
#include "forms/layout.h"
#include "forms/runtime.h"

namespace forms {

// What a window shows in front of all its controls without being one of them: a view its
// owner keeps, drawn from the owner's state whenever the window is drawn. It takes no
// mouse; whatever lies under it still does.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void draw(std::vector<Item>& out) const = 0;
};

class Window {
 public:
  using Handler = std::function<void(const MouseArgs&)>;
  // The name under which the window's own surface raises events ("Form_MouseMove").
  static constexpr std::string_view kSurface = "Form";

  Window(const WindowLayout& layout, Runtime& runtime);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const WindowLayout& layout() const { return layout_; }
  Runtime& runtime() const { return runtime_; }

  // Controls in stacking order, the front-most first; painting runs it backwards.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* find(std::string_view name, int index = kNoIndex) const;

  // Typed access for handlers; a missing control or a wrong kind is a run-time error.
  template <class T>
  T& control(std::string_view name) const {
    return cast<T>(find(name), name);
  }
  template <class T>
  ControlArray<T> array(std::string_view name) const;

  // The front-most visible label or image under the point; null over the bare surface.
  Control* controlAt(Twips x, Twips y) const;
  Cursor cursorAt(Twips x, Twips y) const;
  // A point where the control is the front-most one that takes the mouse: its centre if
  // possible, else the first on a grid of whole pixels. None if it is hidden or covered
  // everywhere. The keyboard presses there, and so do the tests.
  struct Point {
    Twips x;
    Twips y;
  };
  std::optional<Point> reachablePoint(const Control& target) const;
  // A press and release of a button at that point, through the mouse's routing; false
  // where the control takes the mouse nowhere.
  bool pressOn(const Control& target, int button);
  // The same where the pointer was at the last mouse event: what it rests on now, after
  // a handler showed or hid controls there. Null before any mouse event.
  Control* controlUnderPointer() const;
  // The control the left button went down on, while it is held; null otherwise.
  const Control* heldControl() const { return pressed_; }

  // Adds an overlay in front of the controls and of the overlays added before it. The
  // window keeps a reference: the overlay must outlive it.
  void addOverlay(const Overlay& overlay);

  // What the window shows now: its back colour, its background picture at natural size,
  // every visible control from the back-most to the front-most, then the overlays.
  DisplayList draw() const;

  // Binds a handler to a control's event; kSurface names the window itself. A name that no
  // control of the window has is a run-time error: a mistyped key binds nothing silently.
  void on(std::string_view name, Event event, Handler handler);

  // A key chord (an upper-case letter and the shift mask) that stands for a click on a
  // control: keyDown then presses and releases the left button where the control takes
  // the mouse (pressOn). False for a chord bound to nothing, a hidden window or a control
  // that takes the mouse nowhere.
  void onKey(char letter, int shift, std::string_view name);
  bool keyDown(char letter, int shift);

  // Mouse input from the front end. A left press and release on the same control
  // raises Click after MouseDown; other buttons raise MouseDown only.
  void mouseDown(Twips x, Twips y, int button, int shift = 0);
  void mouseUp(Twips x, Twips y, int button, int shift = 0);
  void mouseMove(Twips x, Twips y, int buttons = 0, int shift = 0);
  // The wheel turned so many notches over a point: raises Wheel on what lies there.
  void wheel(Twips x, Twips y, int notches);

  // A key from the front end, handed to the one key handler the owner bound, which turns
  // it into mouse events. Whether the last press came from a key rather than from the
  // mouse: a focus ring shows only then, as in a browser.
  using KeyHandler = std::function<void(Key)>;
  void onKey(KeyHandler handler) { keyHandler_ = std::move(handler); }
  void key(Key key);
  bool lastInputWasKey() const { return lastInputWasKey_; }

  // Window operations.
  void Show();
  void Hide();
  void Unload();  // raises the surface's Unload event first
  void setLeft(Twips left);
  void setTop(Twips top);
  void setWidth(Twips width);
  void setHeight(Twips height);

  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }
  Twips left() const { return left_; }
  Twips top() const { return top_; }
  Twips width() const { return width_; }
  Twips height() const { return height_; }

 private:
  template <class T>
  static T& cast(Control* c, std::string_view name);
  void raise(const Control* target, Event event, MouseArgs args);
  template <class Call>
  void dispatch(Call&& call);

  const WindowLayout& layout_;
  Runtime& runtime_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<const Overlay*> overlays_;
  std::map<std::pair<std::string, Event>, Handler, std::less<>> handlers_;
  std::map<std::pair<char, int>, std::string> keys_;
  KeyHandler keyHandler_;
  bool keying_ = false;  // a key's mouse events are under way
  bool lastInputWasKey_ = false;
  const Control* pressed_ = nullptr;  // where the left button went down
  std::optional<std::pair<Twips, Twips>> pointer_;  // where the last mouse event was
  bool visible_ = false;
  bool loaded_ = true;
  bool shownBefore_ = false;
  bool unloading_ = false;
  Twips left_ = 0;
  Twips top_ = 0;
  Twips width_;
  Twips height_;
};

template <class T>
T& Window::cast(Control* c, std::string_view name) {
  auto* typed = dynamic_cast<T*>(c);
  if (!typed) throw RuntimeError("No control '" + std::string(name) + "' of that kind");
  return *typed;
}

template <class T>
ControlArray<T> Window::array(std::string_view name) const {
  // The table lists an array's elements in stacking order; address them by index.
  std::map<int, T*> byIndex;
  for (const auto& c : controls_)
    if (c->name() == name && c->index() != kNoIndex) byIndex[c->index()] = &cast<T>(c.get(), name);
  if (byIndex.empty()) throw RuntimeError("No control array '" + std::string(name) + "'");
  std::vector<T*> elements;
  for (const auto& [index, element] : byIndex) {
    if (index != byIndex.begin()->first + static_cast<int>(elements.size()))
      throw RuntimeError("Control array '" + std::string(name) + "' has a gap");
    elements.push_back(element);
  }
  return ControlArray<T>(std::string(name), byIndex.begin()->first, std::move(elements));
}

}  // namespace forms
