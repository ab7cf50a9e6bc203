#include "engine/render/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "minigames/action/heli/heli_chase_parts.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace HelicopterLevel;

class HelicopterTest : public PlayFixture {
 protected:
  void StartChase() {
    Launch("Chase_Heli").Set("ChaseLevelIndex", "1");
    game->Service("ads", R"({"auto": "finish"})");
    AwaitChase();
  }
  void AwaitChase() {
    ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<HelicopterTakeOff>() != nullptr; }, 30));
    calls.Forget();
  }
  static HelicopterGameManager& Level() { return *Scenes::Find<HelicopterGameManager>(); }
  /// While the chase is open; false once it has gone.
  static bool Holds(const std::function<bool(HelicopterGameManager&)>& test) {
    HelicopterGameManager* level = Scenes::Find<HelicopterGameManager>();
    return level && test(*level);
  }
};

TEST_F(HelicopterTest, TheCarThatReachesTheRoadblockGetsAwayAndAReplayStopsIt) {
  StartChase();
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Heard("Rocket"), 0);
  EXPECT_GT(Heard("Explosion"), 0) << "the roadblock goes up";
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Helicopter));
  EXPECT_EQ(Saved("CurrentLevel").Int(), 0);

  game->Tap("ReplayButton");
  AwaitChase();
  game->Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("Rocket"), 1) << "the rocket in slow motion";
  game->Home();
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1);
  EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 1) << "the chase leaves the offer's pick alone";
}

TEST_F(HelicopterTest, TheTakeOffTakesASecondAndTheConeCountsOnlyWithTheCarInIt) {
  StartChase();
  const HelicopterCatcher& cone = *Scenes::Find<HelicopterCatcher>(Among::All);
  EXPECT_EQ(cone.settings.value->Text(), "0/100");
  game->Wait(0.5f);
  EXPECT_FALSE(Scenes::Find<HelicopterTakeOff>()->IsFlying());
  EXPECT_EQ(cone.Counter(), 0) << "the sight is not up yet: the car under it counts nothing";
  EXPECT_EQ(Scenes::Find<HelicopterCarDamage>()->Health(), 100) << "nor does the gun fire";
  EXPECT_EQ(Heard("Telsiz"), 0);
  game->Wait(0.6f);
  EXPECT_TRUE(Scenes::Find<HelicopterTakeOff>()->IsFlying());
  game->Wait(0.2f);
  EXPECT_GT(Heard("MP"), 0) << "the gun rattles as it flies";

  game->PlayFor(Goal::Win, 3);
  game->StopBot();
  const float held = cone.Counter();
  ASSERT_GT(held, 0);
  EXPECT_FALSE(cone.settings.chaseUI->IsActiveSelf());
  // Away from the car: the count keeps what it had, and the prompt does not come back.
  game->PlayFor(Goal::Lose, 2);
  game->StopBot();
  EXPECT_FALSE(cone.settings.catchUI->IsActiveSelf());
  EXPECT_GE(cone.Counter(), held);
  const float away = cone.Counter();
  game->Wait(1);
  EXPECT_EQ(cone.Counter(), away);
  EXPECT_FALSE(cone.settings.chaseUI->IsActiveSelf());
}

TEST_F(HelicopterTest, PastThePointOfNoReturnTheCarCannotBeStopped) {
  StartChase();
  game->StartBot(Goal::Lose);
  ASSERT_TRUE(game->WaitFor([] { return Holds([](auto& level) { return level.IsGonnaLose(); }); }, 60));
  Level().GameFinished();  // As a full cone or the gun would.
  EXPECT_TRUE(Level().IsThatState(HelicopterState::None));
  game->Until("ReplayButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
}

TEST_F(HelicopterTest, TheFirstWinStandsWhenTheOtherWayToWinFollows) {
  StartChase();
  game->StartBot(Goal::Win);
  ASSERT_TRUE(game->WaitFor(
      [] { return Holds([](auto& level) { return level.IsThatState(HelicopterState::Win); }); }, 60));
  Scenes::Find<HelicopterCarDamage>()->TakeDamage(1000);
  Level().GameFailed();
  game->Until("NextButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("Rocket"), 1);
}

// With the gun's tracers meeting nothing, a cone held on the car to the full count wins, and the car is
// blown off the road by the rocket alone.
TEST_F(HelicopterTest, AConeHeldOnTheCarToTheFullCountWinsWithTheGunSilent) {
  StartChase();
  Node* gun = Scenes::FindNamed("Machinegun", Among::All);
  ASSERT_TRUE(gun);
  gun->Require<ParticleEmitter>().collidesWith = {};
  game->StartBot(Goal::Win);
  ASSERT_TRUE(game->WaitFor(
      [] { return Holds([](auto& level) { return level.IsThatState(HelicopterState::Win); }); }, 60));
  const HelicopterCatcher& cone = *Scenes::Find<HelicopterCatcher>(Among::All);
  EXPECT_EQ(cone.Counter(), static_cast<float>(cone.settings.maxCounter));
  EXPECT_EQ(Scenes::Find<HelicopterCarDamage>(Among::All)->Health(), 100);
  game->Until("NextButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("Rocket"), 1);
}

// The player's chosen police car chases, and it is the only one of the twelve that is built.
TEST_F(HelicopterTest, ThePlayersChosenCarChasesAndIsTheOnlyOneBuilt) {
  Launch("Chase_Heli").Set("ChaseLevelIndex", "1");
  game->Set("SelectedCar", "5");
  AwaitChase();
  const std::vector<Handle<Node>>& cars = Level().settings.copCars;
  ASSERT_EQ(cars.size(), 12u);
  for (int i = 0; i < std::ssize(cars); ++i) {
    EXPECT_EQ(cars[i]->IsActiveSelf(), i == 5) << i;
    EXPECT_EQ(cars[i]->ChildCount() > 0, i == 5) << i;
  }
}

TEST(HelicopterSpeed, KeepsItsBandsAndLeavesTheSpeedInTheGapBetweenTheFirstTwo) {
  const std::vector<std::pair<float, std::optional<float>>> bands = {
      {0, 15},    {1199, 15}, {1199.5f, std::nullopt}, {1200, 25}, {1550, 30}, {1600, 30},
      {1650, 45}, {5000, 45}};
  for (const auto& [squared, speed] : bands)
    EXPECT_EQ(HelicopterPathFollower::SpeedFor(squared), speed) << squared;
}

}  // namespace
}  // namespace kestrow::playtest
