#include "chaos.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <sstream>

#include "bench/free_field.h"
#include "driver/driver.h"
#include "optics/free_optics.h"
#include "scene/texts.h"

namespace chaos {

namespace {

constexpr forms::Twips kScreenW = 1280 * forms::kTwipsPerPixel;
constexpr forms::Twips kScreenH = 1024 * forms::kTwipsPerPixel;
// What a mouse-down can change of the cross images' heights, read before the event.
struct Heights {
  double first;
  int second;
};

}  // namespace

struct Session::Impl {
  driver::Driver driver;
  bench::Program& program = driver.program;
  std::vector<const forms::Control*> targets;
  std::size_t messages = 0;
  bool keepsMode = true;
};

Session::Session(std::optional<int> freeBench, std::uint64_t benchSeed, bool keepsMode)
    : impl_(new Impl) {
  impl_->program.lab.benchSeed = benchSeed;
  impl_->keepsMode = keepsMode;
  // A standard session that keeps its way of working aims at the standard bench's parts
  // only: free measurement's are hidden there, and the switch is never pressed.
  const bench::LabBench& lab = impl_->program.lab;
  const forms::Control* freeParts[] = {&lab.modeSwitch, &lab.fineScrew, &lab.telescopeArm,
                                       &lab.fieldOfView, &lab.enlargedField};
  const bool standardOnly = !freeBench && keepsMode;
  for (const auto& c : impl_->program.benchWindow.controls())
    if (c->takesMouse() && !(standardOnly && std::count(std::begin(freeParts), std::end(freeParts), c.get())))
      impl_->targets.push_back(c.get());
  // Asked whether to give up what is on the stage or in the notebook for the other way of
  // working, the student says no: the bench changes ways only from a clean state, and an
  // experiment under way goes on.
  impl_->driver.runtime.answer = false;
  // The student starts on the title window; any press opens the bench.
  impl_->driver.openBench();
  if (freeBench) impl_->program.lab.startFree(*freeBench);
}

Session::~Session() { delete impl_; }

std::size_t Session::targetCount() const { return impl_->targets.size(); }
forms::Rect Session::target(std::size_t i) const { return impl_->targets[i]->bounds(); }
bool Session::targetVisible(std::size_t i) const { return impl_->targets[i]->Visible; }
std::string Session::targetName(std::size_t i) const { return impl_->targets[i]->displayName(); }
std::size_t Session::messages() const { return impl_->messages; }
const bench::LabBench& Session::lab() const { return impl_->program.lab; }

std::optional<std::string> Session::checkState() const {
  const bench::LabBench& f = impl_->program.lab;
  const auto& r = impl_->driver.runtime;
  std::ostringstream why;

  if (!r.failures.empty()) return "run-time error: " + r.failures.front();
  for (const driver::Message& m : r.messages)
    if (m.title != scene::text::current().warning && m.title != scene::text::current().hint &&
        m.title != scene::text::current().notebook)  // the clear button's question
      return "a message titled '" + m.title + "'";
  if (!impl_->program.running() || !impl_->program.benchWindow.visible())
    return std::string("the bench is no longer shown");

  if (f.telescopePosition < 1 || f.telescopePosition > 19) {
    why << "the telescope stands at " << f.telescopePosition;
    return why.str();
  }
  if (f.freeMode()) {
    if (auto broken = checkFreeState()) return broken;
  } else for (int i = 1; i <= 19; ++i) {
    const bool here = i == f.telescopePosition;
    if (f.telescopeView(i).Visible != here || f.telescopeHandle(i).Visible != here) {
      why << "telescope pair " << i << " shown=" << f.telescopeView(i).Visible << "/" << f.telescopeHandle(i).Visible
          << " with the telescope at " << f.telescopePosition;
      return why.str();
    }
  }

  const bool lit = f.glow.Visible;
  if (f.lampCaption.Caption != scene::text::current().lampOn && f.lampCaption.Caption != scene::text::current().lampOff)
    return "lamp caption reads '" + f.lampCaption.Caption + "'";
  if ((f.lampCaption.Caption == scene::text::current().lampOff) != lit || f.slitKnob.Visible != lit)
    return std::string("lamp, its caption and the slit disagree");

  if (f.prismOnStage.Visible && f.gratingOnStage.Visible) return std::string("prism and grating both on");
  if (f.prismCover.Visible != f.prismOnStage.Visible) return std::string("prism's tray cover disagrees");
  if (f.gratingCover.Visible != f.gratingOnStage.Visible) return std::string("grating's tray cover disagrees");

  if (f.upperVernier.Visible != f.lowerVernier.Visible) return std::string("one vernier window alone");
  if (f.crossVertical.Visible != f.crossHorizontal.Visible) return std::string("one cross stroke alone");

  if (f.freeMode()) {
    // In free measurement each face brings its screw while its image would be in the field.
    namespace fm = optics::free;
    for (const int face : {0, 1}) {
      const double normal = fm::faceNormal(face, f.apparatus.apex);
      if (f.elevationScrew(face == 0 ? 2 : 1).Visible !=
          fm::inField(fm::crossOffset(f.telescopeDegrees(), normal)))
        return "the elevation screw of face " + std::to_string(face) + " disagrees with the telescope";
    }
  } else {
    if (f.elevationScrew(2).Visible && (f.telescopePosition < 1 || f.telescopePosition > 3))
      return "upper elevation hotspot at position " + std::to_string(f.telescopePosition);
    if (f.elevationScrew(1).Visible && (f.telescopePosition < 17 || f.telescopePosition > 19))
      return "lower elevation hotspot at position " + std::to_string(f.telescopePosition);
  }

  // The coloured lines stay within the field's height whatever the screws did.
  for (int i = 0; i <= 7; ++i)
    if (f.spectrumLine(i).Y1 != 5520 || f.spectrumLine(i).Y2 != 6520)
      return "coloured line " + std::to_string(i) + " left the field's height";

  // The spectrum is the lamp's light through the grating: no lamp or no grating, no line.
  for (int i = 0; i <= 7; ++i)
    if (f.spectrumLine(i).Visible && !(lit && f.gratingOnStage.Visible))
      return "coloured line " + std::to_string(i) + " without lamp and grating";
  return std::nullopt;
}

std::optional<std::string> Session::checkFreeState() const {
  namespace fm = optics::free;
  const bench::LabBench& f = impl_->program.lab;
  std::ostringstream why;
  for (int i = 1; i <= 19; ++i)
    if (f.telescopeView(i).Visible || f.telescopeHandle(i).Visible)
      return "free measurement shows the telescope's picture at " + std::to_string(i);
  if (f.telescopeAngle < -fm::kTurnLimit || f.telescopeAngle > fm::kTurnLimit) {
    why << "the telescope turned past its travel, to " << f.telescopeAngle << "'";
    return why.str();
  }
  if (!f.upperVernier.Visible) return std::string("free measurement's windows closed");
  // A slit image is drawn only within ±2° of the axis, and always inside the disc.
  for (const bench::FieldImage& image : bench::slitImagesInField(f)) {
    if (std::fabs(image.offset) >= fm::kHalfField) {
      why << "a slit image drawn " << image.offset << "° from the axis";
      return why.str();
    }
    for (const double x : {image.left, image.right})
      for (const double y : {image.top, image.bottom})
        if (std::hypot(x - fm::kFieldCentreX, y - fm::kFieldCentreY) > fm::kFieldRadius + 0.01) {
          why << "a slit image's corner " << x << "," << y << " lies outside the field";
          return why.str();
        }
  }
  return std::nullopt;
}

std::optional<std::string> Session::apply(const Action& given) {
  forms::Window& w = impl_->program.benchWindow;
  Action a = given;
  if (impl_->keepsMode && a.gesture != Gesture::Move &&
      w.controlAt(a.x, a.y) == &impl_->program.lab.modeSwitch)
    a.gesture = Gesture::Move;
  const bench::LabBench& f = impl_->program.lab;
  const Heights before{f.imageHeights.first, f.imageHeights.second};
  const bool freeBefore = f.freeMode();
  const int angleBefore = f.telescopeAngle;
  // Messages are checked after each action, then only counted.
  impl_->messages += impl_->driver.runtime.messages.size();
  impl_->driver.runtime.messages.clear();
  // The papers are not looked at: a long run must not pile them up.
  driver::HeadlessPaperwork& papers = impl_->driver.paperwork;
  papers.saved.clear(), papers.csv.clear(), papers.printed.clear(), papers.kept.clear();
  const forms::Control* pressed = nullptr;  // the control that took the mouse-down, if any

  switch (a.gesture) {
    case Gesture::Move:
      w.mouseMove(a.x, a.y);
      break;
    case Gesture::Press:
      pressed = w.controlAt(a.x, a.y);
      w.mouseDown(a.x, a.y, a.button);
      w.mouseUp(a.x, a.y, a.button);
      break;
    case Gesture::Wheel:
      pressed = w.controlAt(a.x, a.y);
      w.wheel(a.x, a.y, a.button);
      break;
    case Gesture::Drag:
      pressed = w.controlAt(a.x, a.y);
      w.mouseDown(a.x, a.y, forms::kLeftButton);
      w.mouseMove(a.x2, a.y2, forms::kLeftButton);
      w.mouseUp(a.x2, a.y2, forms::kLeftButton);
      break;
  }

  if (auto broken = checkState()) return broken;
  // Switching ways of working puts the bench back to its start state, heights included.
  if (freeBefore != f.freeMode()) return std::nullopt;
  if (f.freeMode())
    if (auto broken = checkTurn(a, pressed, angleBefore)) return broken;

  // Only the three screws move the cross images: screws a and b tilt them against each
  // other (the sum stays), the elevation screw moves both together. None of them moves the
  // coloured lines, whose height the state check holds.
  const optics::ImageHeights& now = f.imageHeights;
  const double sumBefore = before.first + before.second, sumAfter = now.first + double(now.second);
  const double diffBefore = before.first - before.second, diffAfter = now.first - double(now.second);
  std::ostringstream why;
  const auto isOneOf = [pressed](const forms::ControlArray<forms::Label>& hotspots) {
    for (int i = hotspots.lowest(); i <= hotspots.highest(); ++i)
      if (pressed == &hotspots(i)) return true;
    return false;
  };
  if (isOneOf(f.screwA) || isOneOf(f.screwB)) {
    if (sumAfter != sumBefore) {
      why << pressed->displayName() << " moved the sum of the heights from " << sumBefore << " to " << sumAfter;
      return why.str();
    }
  } else if (isOneOf(f.elevationScrew)) {
    if (diffAfter != diffBefore) {
      why << "the elevation screw changed the heights' difference from " << diffBefore << " to "
          << diffAfter;
      return why.str();
    }
  } else if (now.first != before.first || now.second != before.second) {
    why << "a " << describe(a) << " on " << (pressed ? pressed->displayName() : "nothing")
        << " moved the heights";
    return why.str();
  }
  if (now.first != std::floor(now.first))
    return "the first image's height is not whole: " + std::to_string(now.first);
  return std::nullopt;
}

// The telescope turns only by the turns the student made: a click of the fine-adjust screw,
// or a drag that took hold of the arm, by the drag's whole steps of pointer angle.
std::optional<std::string> Session::checkTurn(const Action& a, const forms::Control* pressed,
                                              int before) const {
  namespace fm = optics::free;
  const bench::LabBench& f = impl_->program.lab;
  int expected = before;
  if (a.gesture == Gesture::Wheel && pressed == &f.telescopeArm && f.telescopeAngle != before)
    expected = fm::turned(before, a.button * fm::kFineStep);
  if (pressed == &f.fineScrew && a.gesture != Gesture::Wheel) {  // a press, or a drag's
    const int button = a.gesture == Gesture::Drag ? forms::kLeftButton : a.button;
    if (button == forms::kLeftButton) expected = fm::turned(before, fm::kFineStep);
    if (button == forms::kRightButton) expected = fm::turned(before, -fm::kFineStep);
  }
  if (pressed == &f.telescopeArm && a.gesture == Gesture::Drag && f.telescopeAngle != before) {
    const forms::Rect s = f.stageArea();
    const double cx = s.left + s.width / 2.0, cy = s.top + s.height / 2.0;
    const auto angle = [&](double x, double y) { return std::atan2(y - cy, x - cx) * 180 / M_PI; };
    expected = fm::turned(before, fm::dragTurn(angle(a.x, a.y), angle(a.x2, a.y2)));
  }
  if (f.telescopeAngle == expected) return std::nullopt;
  std::ostringstream why;
  why << "a " << describe(a) << " turned the telescope from " << before << "' to "
      << f.telescopeAngle << "', not to " << expected << "'";
  return why.str();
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
    case Gesture::Wheel:
      s << "wheel of " << a.button << " notches at " << a.x << "," << a.y;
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
  } else if (session_.lab().freeMode() && roll < 95) {
    // The wheel only where it turns something, so that the standard bench's sequences stay.
    a.gesture = Gesture::Wheel;
    a.button = below(7) - 3;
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
