// Random mouse sequences over the whole bench: the invariants hold after every event,
// and the sequences get far enough into the experiment for that to mean something.
#include <gtest/gtest.h>

#include <map>

#include "chaos.h"
#include "scene/texts.h"

namespace {

// 20 sessions of 5000 events: 10^5 events, each followed by the full check.
constexpr std::uint64_t kSeeds = 20;
constexpr std::size_t kEventsPerSession = 5000;

TEST(RandomSequences, KeepEveryInvariantAndReachEveryStageOfTheExperiment) {
  // Sights along the way, counted over all sessions: a generator that never gets the
  // prism levelled or the grating lit would make the invariants hold vacuously.
  std::map<std::string, int> seen;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    chaos::Session session;
    chaos::Generator generator(seed, session);
    const bench::LabBench& f = session.lab();
    for (std::size_t i = 0; i < kEventsPerSession; ++i) {
      const chaos::Action a = generator.next();
      const auto broken = session.apply(a);
      ASSERT_FALSE(broken) << "seed " << seed << ", event " << i << " (" << chaos::describe(a)
                           << "): " << *broken;
      seen["telescope at 1"] += f.telescopePosition == 1;
      seen["telescope at 19"] += f.telescopePosition == 19;
      seen["prism on, images level"] += f.prismOnStage.Visible && f.imageHeights.first == f.imageHeights.second;
      seen["cross image shown"] += f.crossVertical.Visible;
      seen["vernier windows over the prism"] += f.upperVernier.Visible && f.prismOnStage.Visible;
      seen["vernier windows over the grating"] += f.upperVernier.Visible && f.gratingOnStage.Visible;
      seen["reading shown"] +=
          f.upperReading.Visible && f.upperReading.Caption != scene::text::current().upperReadingAtStart;
      seen["spectrum lines shown"] += f.spectrumLine(2).Visible || f.spectrumLine(5).Visible;
      seen["slit image shown"] += f.spectrumLine(8).Visible;
      seen["elevation screw reachable"] += f.elevationScrew(1).Visible || f.elevationScrew(2).Visible;
      // The levelling screws keep the heights' sum; only the elevation screw changes it.
      seen["elevation moved"] += f.imageHeights.first + f.imageHeights.second != 6495 + 5495;
    }
    seen["message boxes"] += static_cast<int>(session.messages());
  }
  for (const auto& [sight, count] : seen) EXPECT_GT(count, 0) << "never seen: " << sight;
}

}  // namespace
