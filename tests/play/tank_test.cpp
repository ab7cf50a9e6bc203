/*
 * Plays the tank chase in the running game and checks how it ends, when the gun fires and what its
 * rockets do. A test reaches the chase either straight from the road scene or through the street
 * patrol's offer, and the tests that read saved progress take the second way. Shots are aimed by
 * closing the gap on the screen between crosshair and target. The helpers that look up the sight
 * need a chase that is already up.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "minigames/action/tank/tank_rocket.h"
#include "minigames/action/tank/tank_sight.h"
#include "minigames/action/tank/tank_traffic.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace TankLevel;

/// Counts the rockets that burst on its node.
class RocketCount final : public Component, public ContactListener {
 public:
  int bursts = 0;

 private:
  // The tag check is a bool, so a missile adds one and other contacts add nothing.
  void OnContactEnter(const Contact& contact) override { bursts += contact.other.HasTag(tags::kMissile); }
};

class TankTest : public PlayFixture {
 protected:
  void StartChase() {
    Launch("Chase_Road");
    AwaitChase();
  }
  void AwaitChase() {
    ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<TankSight>() != nullptr; }, 8));
  }
  /// From a fresh save, through the first patrol to its runner, and on by tank.
  void TakeTheOffer() {
    Launch("Level_StreetPeople").Service("ads", R"({"auto": "finish"})");
    // Short slices of play stop the bot soon after the button turns up, and the count of 1000
    // keeps a patrol that never offers it from running on.
    for (int i = 0; i < 1000 && !Scenes::FindNamed("TankButton"); ++i) game->PlayFor(Goal::Win, 0.1f);
    game->StopBot();
    game->Until("TankButton", 1);
    game->Tap("TankButton");
    AwaitChase();
    // Drops the patrol's calls, so that a later count of rockets or level ends covers the chase
    // alone.
    calls.Forget();
  }

  static TankSight& Sight() { return *Scenes::Find<TankSight>(); }
  static Vec2 Crosshair() {
    return Sight().settings.camera->WorldToScreen(Sight().settings.attack->settings.crosshair->Position());
  }

  /// Keeps the crosshair on a node until the gun is loaded, and fires.
  void ShootAt(const Node& target) {
    Vec2 finger(540, 600);
    game->Down(finger);
    // At least 20 rounds let the crosshair settle even if the gun is loaded from the start.
    for (int frame = 0; frame < 20 || !Sight().settings.attack->IsLoaded(); ++frame) {
      // The finger moves by 0.3 of the remaining miss: 100 pixels off asks for 30 now, and for
      // less as the gap closes.
      finger +=
          (Vec2(Sight().settings.camera->WorldToScreen(target.Position() + kUp * 1.2f)) - Crosshair()) * 0.3f;
      game->Move(finger);
    }
    game->Up();
    // Callers check the hit as soon as this returns, so the rocket gets its flight time here.
    game->Wait(0.3f);
  }
};

TEST_F(TankTest, ThreeHitsWinAndPassTheLevel) {
  TakeTheOffer();
  game->Play(Goal::Win);
  EXPECT_EQ(Heard("Rocket"), 3);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  game->Home();
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1);
  EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), -1);
  EXPECT_EQ(Saved("WeeklyQuestData").Int(), 1);
}

TEST_F(TankTest, TheCarThatLeavesTownLosesTheChaseOnceAndAReplayIsTheSameChase) {
  TakeTheOffer();
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_GT(Heard("CarCrash"), 0) << "the tank ploughs through traffic";
  // The loss leaves the level at 0, so the 1 after the replay comes from that one win.
  EXPECT_EQ(Saved("CurrentLevel").Int(), 0);

  game->Tap("ReplayButton");
  game->Play(Goal::Win);
  game->Home();
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1);
}

TEST_F(TankTest, TheCrosshairFollowsTheFingerAndOnlyALoadedGunFires) {
  StartChase();
  const Vec2 before = Crosshair();
  game->Down({500, 500});
  game->Move({700, 650}, 0.3f);
  game->Wait(0.3f);
  EXPECT_GT(Crosshair().x, before.x + 150);
  EXPECT_GT(Crosshair().y, before.y + 100);
  game->Up();
  EXPECT_EQ(Heard("Rocket"), 0) << "not in the first second";
  EXPECT_EQ(Heard("Siren"), 1);

  // The counts are running totals. The first tap fires, the one 0.5 s later finds the gun unloaded
  // and leaves the total at 1, and the one 0.6 s after that makes it 2.
  for (const auto& [pause, shots] : {std::pair{0.6f, 1}, {0.5f, 1}, {0.6f, 2}}) {
    game->Wait(pause);
    game->Tap(Vec2(540, 500));
    EXPECT_EQ(Heard("Rocket"), shots);
  }
}

TEST_F(TankTest, ARocketKnocksTrafficAsideAndCostsTheSuspectNothing) {
  StartChase();
  const ConstantMove& car = *Scenes::Find<ConstantMove>();
  game->Wait(1.5f);  // Until the suspect has passed it.
  ShootAt(car.GetNode());
  EXPECT_EQ(car.driver->settings.animator->CurrentState(), "RocketHitR");
  const Vec3 stoppedAt = car.GetNode().Position();
  game->Wait(0.5f);
  EXPECT_EQ(car.GetNode().Position(), stoppedAt);
  EXPECT_EQ(Scenes::Find<TankDamageGetter>()->settings.healthBar->Value(), 1);
}

// An enemy car with no health of its own, here a second hull beside the getaway car and nearer the tank,
// takes the rocket's burst and nothing wears down; the getaway car, which has its health, loses a hit's
// share.
TEST_F(TankTest, ARocketBurstsOnAnEnemyCarWithoutHealthAndWearsDownOnlyTheOneWithIt) {
  StartChase();
  TankDamageGetter& getaway = *Scenes::Find<TankDamageGetter>();
  Node& decoy = getaway.GetNode().AddChild("Decoy", {.position = {-5, 0, -6}});
  decoy.tag = tags::kEnemyCar;
  decoy.layer = kTargetLayer;
  // Three high with its middle at 1.5, the box stands on the node's own level, and the 1.2 at
  // which ShootAt aims lies inside it.
  decoy.Add<BoxCollider>(Vec3(2.7f, 3, 4.8f)).center = kUp * 1.5f;
  const RocketCount& struck = decoy.Add<RocketCount>();
  const TankRocket& rocket = *Scenes::Find<TankRocket>(Among::All);
  game->Wait(1);

  ShootAt(decoy);
  EXPECT_EQ(struck.bursts, 1);
  EXPECT_EQ(getaway.settings.healthBar->Value(), 1);

  ShootAt(getaway.GetNode());
  // The bar is a fraction of full health, so damage of 1 from 4 would leave 0.75.
  EXPECT_FLOAT_EQ(getaway.settings.healthBar->Value(), 1 - rocket.settings.damage / getaway.settings.maxHP);
  EXPECT_TRUE(Scenes::Find<TankGameManager>()->IsThatState(TankState::None));
}

}  // namespace
}  // namespace kestrow::playtest
