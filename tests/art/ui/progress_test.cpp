/*
 * Walks a row of three step markers through decisions and reads each one's state back from its
 * nodes.
 */
#include "art/ui/progress.h"

#include "art/ui/plate.h"
#include "support/engine_fixture.h"

namespace kestrow::kit {
namespace {

using StepMarkersTest = EngineFixture;

TEST_F(StepMarkersTest, ADecisionMarksItsStepAndTheNextMayWaitAndDecisionsPastTheLastChangeNothing) {
  StepMarkers& steps = AddStepMarkers(root, "Ticks", 3);
  // The cross and the check are asked first because they outrank the tone: a decided step reads as
  // lost or done whatever colour its plate has.
  const auto look = [&](int index) {
    Node& dot = steps.Marker(index);
    if (dot.Named("Cross").IsActive()) return "lost";
    if (dot.Named("Check").IsActive()) return "done";
    return dot.Require<Plate>().style.tone == kGold ? "current" : "to come";
  };
  const auto looks = [&] { return std::vector<std::string>{look(0), look(1), look(2)}; };
  using testing::ElementsAre;
  EXPECT_THAT(looks(), ElementsAre("current", "to come", "to come"));
  // With nextWaits the following step stays "to come" until SetCurrent names it; without it, as in
  // Decide(1, false) below, the next step becomes current at once.
  steps.Decide(0, true, /*nextWaits=*/true);
  EXPECT_THAT(looks(), ElementsAre("done", "to come", "to come")) << "until the next person comes";
  steps.SetCurrent(1);
  EXPECT_THAT(looks(), ElementsAre("done", "current", "to come"));
  steps.Decide(1, false);
  EXPECT_THAT(looks(), ElementsAre("done", "lost", "current"));
  steps.Decide(2, false);
  // With three steps the valid indices are 0 to 2, so 3 and -1 both have to be ignored without a
  // throw.
  steps.Decide(3, false);
  steps.Decide(-1, true);
  EXPECT_THAT(looks(), ElementsAre("done", "lost", "lost"));
}

}  // namespace
}  // namespace kestrow::kit
