#include "engine/animation/animator.h"
#include "minigames/common/arrest/arrest_host.h"
#include "minigames/common/arrest/resister_hit_manager.h"
#include "shell/flow/level_door.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Host final : Component, IArrestHost {
  void OnArrestFinish() override { heard.push_back("subdued"); }
  void OnFightLost() override { heard.push_back("lost"); }
  std::vector<std::string> heard;
};

class ResisterTest : public PlatformFixture {
 protected:
  ResisterTest() { ILevelDoor::current = door; }

  /// Five hits while the swing timer runs.
  void LoseTheFight() {
    resister.Init(
        suspect, [this] { ++losses; }, [] {});
    for (int hit = 0; hit < 5; ++hit) resister.Hit();
  }

  FakeDoor& door = root.Add<FakeDoor>();
  Animator& suspect = root.AddChild("Suspect").Add<Animator>();
  ResisterHitManager& resister = root.AddChild("Resister").Add<ResisterHitManager>();
  int losses = 0;
};

TEST_F(ResisterTest, AFightLostWithAHostIsTheHostsToEnd) {
  Host& host = root.Add<Host>();
  resister.host = host;
  LoseTheFight();
  EXPECT_EQ(losses, 1);
  EXPECT_THAT(host.heard, ElementsAre("lost"));
  EXPECT_THAT(door.calls, IsEmpty());
}

// Else the player would face a suspect who has stopped swinging and no panel.
TEST_F(ResisterTest, AFightLostWithoutAHostStillEndsTheLevelOnceUnderTheInjuryHeadline) {
  LoseTheFight();
  resister.Hit();
  EXPECT_EQ(losses, 1);
  EXPECT_THAT(door.calls, ElementsAre("headline 7", "fail after 1, main"));
  LoseTheFight();
  EXPECT_EQ(door.calls.size(), 4u) << "a second fight of the level can be lost again";
}

}  // namespace
}  // namespace kestrow
