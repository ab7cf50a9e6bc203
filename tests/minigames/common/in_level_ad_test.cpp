#include "minigames/common/in_level_ad.h"

#include <gmock/gmock.h>

#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

class InLevelAdGateTest : public PlatformFixture {};

// No ad is ever on screen here (the ads have not started), so each decision runs inside its click; what the
// gate decides is whether it asked first.
TEST_F(InLevelAdGateTest, AsksOnlyBeforeTheCountedClickItWasToldAndSkippedClicksDoNotCount) {
  InLevelAdGate gate;
  std::vector<std::string> seen;
  const auto click = [&](const char* name) {
    const bool asked = gate.Decide([&, name] { seen.push_back(name); }, [&] { seen.push_back("hide"); });
    seen.back() += asked ? " after an ad" : "";
  };
  click("first");
  gate.Skip([&] { seen.push_back("resists"); });
  click("second");
  click("third");
  EXPECT_EQ(gate.Count(), 3);
  gate.Reset();
  click("next play");
  click("its second");
  EXPECT_THAT(seen, ElementsAre("first", "resists", "hide", "second after an ad", "third", "next play",
                                "hide", "its second after an ad"));
}

TEST_F(InLevelAdGateTest, AGateMayAskBeforeAnotherClick) {
  InLevelAdGate gate(0);
  EXPECT_TRUE(gate.Decide({}));
  EXPECT_FALSE(gate.Decide({}));
}

}  // namespace
}  // namespace kestrow
