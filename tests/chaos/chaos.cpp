#include "chaos.h"

#include <cmath>
#include <deque>
#include <sstream>

#include "bench/program.h"
#include "forms/runtime.h"
#include "scene/texts.h"

namespace chaos {

namespace {

constexpr forms::Twips kScreenW = 1280 * forms::kTwipsPerPixel;
constexpr forms::Twips kScreenH = 1024 * forms::kTwipsPerPixel;
constexpr int kStartGx0 = 11790;

// A runtime that answers every message box at once and remembers a failure.
class QuietRuntime : public forms::Runtime {
 public:
  std::size_t messages = 0;
  std::string badTitle;
  std::string failure;

  void MsgBox(std::string_view, std::string_view title) override {
    ++messages;
    if (title != scene::text::kWarning && title != scene::text::kHint) badTitle = title;
  }
  forms::Twips screenWidth() const override { return kScreenW; }
  forms::Twips screenHeight() const override { return kScreenH; }
  void windowChanged(forms::Window&, forms::WindowChange) override {}

 protected:
  void reportFailure(std::string_view message) override { failure = message; }
};

forms::Rect rectOf(const forms::Control& c) {
  if (auto* label = dynamic_cast<const forms::Label*>(&c)) return label->rect;
  if (auto* image = dynamic_cast<const forms::Image*>(&c)) return image->rect;
  return {};
}

// What a mouse-down can change of the cross-image heights, read before the event.
struct Heights {
  double hy1;
  int hy2;
  int gy0;
};

}  // namespace

struct Session::Impl {
  QuietRuntime runtime;
  bench::Program program{runtime};
  std::vector<const forms::Control*> targets;
};

Session::Session() : impl_(new Impl) {
  impl_->program.start();
  for (const auto& c : impl_->program.benchWindow.controls())
    if (c->takesMouse()) impl_->targets.push_back(c.get());
  // The student starts on the title window; any press opens the bench.
  impl_->program.titleWindow.mouseDown(100, 100, forms::kLeftButton);
  impl_->program.titleWindow.mouseUp(100, 100, forms::kLeftButton);
}

Session::~Session() { delete impl_; }

std::size_t Session::targetCount() const { return impl_->targets.size(); }
forms::Rect Session::target(std::size_t i) const { return rectOf(*impl_->targets[i]); }
bool Session::targetVisible(std::size_t i) const { return impl_->targets[i]->Visible; }
std::string Session::targetName(std::size_t i) const { return impl_->targets[i]->displayName(); }
std::size_t Session::messages() const { return impl_->runtime.messages; }
const bench::Form1& Session::form() const { return impl_->program.form1; }

std::string Session::nameAt(forms::Twips x, forms::Twips y) const {
  const forms::Control* c = impl_->program.benchWindow.controlAt(x, y);
  return c ? c->name() : std::string(forms::Window::kSurface);
}

std::optional<std::string> Session::checkState() const {
  const bench::Form1& f = impl_->program.form1;
  const auto& r = impl_->runtime;
  std::ostringstream why;

  if (!r.failure.empty()) return "run-time error: " + r.failure;
  if (!r.badTitle.empty()) return "a message titled '" + r.badTitle + "'";
  if (!impl_->program.running() || !impl_->program.benchWindow.visible())
    return std::string("the bench is no longer shown");

  if (f.wangpos < 1 || f.wangpos > 19) {
    why << "wangpos is " << f.wangpos;
    return why.str();
  }
  for (int i = 1; i <= 19; ++i) {
    const bool here = i == f.wangpos;
    if (f.wang(i).Visible != here || f.tui(i).Visible != here) {
      why << "telescope pair " << i << " shown=" << f.wang(i).Visible << "/" << f.tui(i).Visible
          << " with wangpos " << f.wangpos;
      return why.str();
    }
  }

  const bool lit = f.gongd.Visible;
  if (f.Label2.Caption != scene::text::kLampOn && f.Label2.Caption != scene::text::kLampOff)
    return "lamp caption reads '" + f.Label2.Caption + "'";
  if ((f.Label2.Caption == scene::text::kLampOff) != lit || f.Label22.Visible != lit)
    return std::string("lamp, its caption and the slit disagree");

  if (f.san.Visible && f.guang.Visible) return std::string("prism and grating both on");
  if (f.Image5.Visible != f.san.Visible) return std::string("prism's tray cover disagrees");
  if (f.Image4.Visible != f.guang.Visible) return std::string("grating's tray cover disagrees");

  if (f.label20.Visible != f.label21.Visible) return std::string("one vernier window alone");
  if (f.Line10.Visible != f.Line11.Visible) return std::string("one cross stroke alone");

  if (f.tiao(2).Visible && (f.wangpos < 1 || f.wangpos > 3))
    return "upper elevation hotspot at position " + std::to_string(f.wangpos);
  if (f.tiao(1).Visible && (f.wangpos < 17 || f.wangpos > 19))
    return "lower elevation hotspot at position " + std::to_string(f.wangpos);

  if (f.gx0 != kStartGx0) return "gx0 is " + std::to_string(f.gx0);

  // The spectrum is the lamp's light through the grating: no lamp or no grating, no line.
  for (int i = 0; i <= 7; ++i)
    if (f.color(i).Visible && !(lit && f.guang.Visible))
      return "coloured line " + std::to_string(i) + " without lamp and grating";
  return std::nullopt;
}

std::optional<std::string> Session::apply(const Action& a) {
  forms::Window& w = impl_->program.benchWindow;
  const bench::Form1& f = impl_->program.form1;
  const Heights before{f.hy1, f.hy2, f.gy0};
  std::string pressed;  // the control that took the mouse-down, if any

  switch (a.gesture) {
    case Gesture::Move:
      w.mouseMove(a.x, a.y);
      break;
    case Gesture::Press:
      pressed = nameAt(a.x, a.y);
      w.mouseDown(a.x, a.y, a.button);
      w.mouseUp(a.x, a.y, a.button);
      break;
    case Gesture::Drag:
      pressed = nameAt(a.x, a.y);
      w.mouseDown(a.x, a.y, forms::kLeftButton);
      w.mouseMove(a.x2, a.y2, forms::kLeftButton);
      w.mouseUp(a.x2, a.y2, forms::kLeftButton);
      break;
  }

  if (auto broken = checkState()) return broken;

  // Only the three screws move the cross images: screws a and b tilt them against each
  // other (the sum stays), the elevation screw moves both and the spectrum together.
  const double sumBefore = before.hy1 + before.hy2, sumAfter = f.hy1 + double(f.hy2);
  const double diffBefore = before.hy1 - before.hy2, diffAfter = f.hy1 - double(f.hy2);
  std::ostringstream why;
  if (pressed == "Label13" || pressed == "Label14") {
    if (sumAfter != sumBefore || f.gy0 != before.gy0) {
      why << pressed << " moved hy1+hy2 from " << sumBefore << " to " << sumAfter;
      return why.str();
    }
  } else if (pressed == "tiao") {
    if (diffAfter != diffBefore || f.hy2 - before.hy2 != f.gy0 - before.gy0) {
      why << "the elevation screw changed hy1-hy2 from " << diffBefore << " to " << diffAfter
          << " or moved gy0 apart from hy2";
      return why.str();
    }
  } else if (f.hy1 != before.hy1 || f.hy2 != before.hy2 || f.gy0 != before.gy0) {
    why << "a " << describe(a) << " on " << (pressed.empty() ? "nothing" : pressed)
        << " moved the heights";
    return why.str();
  }
  if (f.hy1 != std::floor(f.hy1)) return "hy1 is not whole: " + std::to_string(f.hy1);
  return std::nullopt;
}

std::string describe(const Action& a) {
  std::ostringstream s;
  switch (a.gesture) {
    case Gesture::Move:
      s << "move to " << a.x << "," << a.y;
      break;
    case Gesture::Press:
      s << "press of button " << a.button << " at " << a.x << "," << a.y;
      break;
    case Gesture::Drag:
      s << "drag from " << a.x << "," << a.y << " to " << a.x2 << "," << a.y2;
      break;
  }
  return s.str();
}

Generator::Generator(std::uint64_t seed, const Session& session)
    : state_(seed), session_(session) {}

std::uint64_t Generator::bits() {
  // splitmix64: every seed, zero included, gives a good stream.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Generator::below(int n) { return static_cast<int>(bits() % static_cast<std::uint64_t>(n)); }

forms::Twips Generator::inside(forms::Twips start, forms::Twips length) {
  return start + below(length > 0 ? length : 1);
}

void Generator::aim(forms::Twips& x, forms::Twips& y) {
  const int roll = below(100);
  const int n = static_cast<int>(session_.targetCount());
  int pick = below(n);
  if (roll < 70) {
    // Where the student sees something to handle: one of the visible controls.
    std::vector<int> shown;
    for (int i = 0; i < n; ++i)
      if (session_.targetVisible(std::size_t(i))) shown.push_back(i);
    if (!shown.empty()) pick = shown[std::size_t(below(int(shown.size())))];
  }
  if (roll < 85) {
    const forms::Rect r = session_.target(std::size_t(pick));
    x = inside(r.left, r.width);
    y = inside(r.top, r.height);
  } else {
    x = inside(0, kScreenW);
    y = inside(0, kScreenH);
  }
}

Action Generator::next() {
  if (repeats_ > 0) {
    --repeats_;
    return last_;
  }
  Action a;
  const int roll = below(100);
  if (roll < 35) {
    a.gesture = Gesture::Move;
  } else if (roll < 90) {
    a.gesture = Gesture::Press;
    constexpr int kButtons[] = {forms::kLeftButton, forms::kRightButton, forms::kMiddleButton};
    a.button = kButtons[below(3)];
  } else {
    a.gesture = Gesture::Drag;
    a.button = forms::kLeftButton;
  }
  aim(a.x, a.y);
  if (a.gesture == Gesture::Drag) aim(a.x2, a.y2);
  if (a.gesture == Gesture::Press && below(4) == 0) repeats_ = 1 + below(12);
  last_ = a;
  return a;
}

std::optional<Failure> run(std::uint64_t seed, std::size_t events) {
  Session session;
  if (auto broken = session.checkState()) return Failure{seed, 0, "at start: " + *broken, {}};
  Generator generator(seed, session);
  std::deque<Action> recent;
  for (std::size_t i = 0; i < events; ++i) {
    const Action a = generator.next();
    recent.push_back(a);
    if (recent.size() > 12) recent.pop_front();
    if (auto broken = session.apply(a))
      return Failure{seed, i, *broken, std::vector<Action>(recent.begin(), recent.end())};
  }
  return std::nullopt;
}

std::vector<Action> decode(const std::uint8_t* data, std::size_t size, const Session& session) {
  std::vector<Action> actions;
  const std::size_t n = session.targetCount();
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    const std::uint8_t kind = data[i];
    // Each point is a control's rectangle and a place within it, in sixteenths.
    const forms::Rect r = session.target(data[i + 1] % n);
    const auto at = [](forms::Twips start, forms::Twips length, int sixteenths) {
      return start + length * sixteenths / 16;
    };
    Action a;
    a.x = at(r.left, r.width, data[i + 2] & 0x0F);
    a.y = at(r.top, r.height, data[i + 2] >> 4);
    switch (kind % 5) {
      case 0:
        a.gesture = Gesture::Move;
        break;
      case 1:
        a.gesture = Gesture::Press;
        a.button = forms::kLeftButton;
        break;
      case 2:
        a.gesture = Gesture::Press;
        a.button = forms::kRightButton;
        break;
      case 3:
        a.gesture = Gesture::Press;
        a.button = forms::kMiddleButton;
        break;
      case 4: {
        a.gesture = Gesture::Drag;
        const forms::Rect to = session.target(data[i + 3] % n);
        a.x2 = at(to.left, to.width, 8);
        a.y2 = at(to.top, to.height, 8);
        break;
      }
    }
    // The high bit of the kind byte moves the point to the lower right of the screen,
    // mostly bare bench, where the surface itself takes the event.
    if (kind & 0x80) {
      a.x = kScreenW - 1 - (data[i + 3] * 40);
      a.y = kScreenH - 1 - (data[i + 2] * 20);
    }
    actions.push_back(a);
  }
  return actions;
}

}  // namespace chaos
