#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "minigames/action/car_rush/ai_car.h"
#include "minigames/common/road_cars.h"
#include "play/play_fixture.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {
namespace {

using namespace RushLevel2;

class CarRushTest : public PlayFixture {
 protected:
  static AiCar* Fleeing() { return Scenes::Find<AiCar>(); }
  void AwaitChase() {
    ASSERT_TRUE(game->WaitFor([] { return Fleeing() != nullptr; }, 8));
  }
  /// The picture is the roadside at the arch, on the fleeing car, with road under it.
  static bool GetawayIsSeen() {
    const Node* shot = Scenes::FindNamed("GetawayShot");
    return shot && shot->IsActive() && Fleeing()->GetNode().Position().z > 800;
  }
  static int ShownModel() {
    const AiCar& car = *Fleeing();
    for (int i = 0; i < std::ssize(car.settings.carDatas); ++i) {
      if (car.settings.carDatas[i].carModel->IsActive()) return i;
    }
    return -1;
  }

  /// From a fresh save, the pull-over played until a runner gets away and the chase offer's car is taken:
  /// played to lose, its bot arrests every sober driver after the breath test, and a runner floors it then.
  /// Returns the car that he fled in.
  int TakeTheOfferFromAPullOver() {
    Launch("Level_Pullover").Service("ads", R"({"auto": "finish"})");
    for (int i = 0; i < 4000 && !CanTouch("ChaseButton"); ++i) {
      game->PlayFor(Goal::Lose, 0.1f);
      if (!Reported("LevelEnd").empty()) {  // Lost with no runner: the next day.
        game->Home();
        game->Tap("PlayButton");
      }
      calls.Forget();
    }
    game->StopBot();
    const int fledIn = Saved("ChaseCarIndex").Int();
    game->Until("ChaseButton", 1);
    game->Tap("ChaseButton");
    AwaitChase();
    calls.Forget();
    return fledIn;
  }
};

TEST_F(CarRushTest, ARunnerFromThePullOverIsChasedInHisOwnCarLostOnceThenCaughtOnTheReplay) {
  const int fledIn = TakeTheOfferFromAPullOver();
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 0);
  EXPECT_EQ(ShownModel(), fledIn) << "the car that was pulled over";
  const int levelBefore = Saved("CurrentLevel").Int();
  const int goldBefore = Saved("GoldCount").Int();
  const int xpBefore = Saved("XP").Int(), xpReward = Saved("SuccessXPReward").Int();

  game->StartBot(Goal::Lose);
  ASSERT_TRUE(game->WaitFor([] { return Fleeing()->settings.gameManager->HasResult(); }, 60));
  EXPECT_TRUE(GetawayIsSeen());
  game->Until("ReplayButton", 6);
  game->StopBot();
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Alcohol));
  EXPECT_GT(Heard("CarCrash"), 2) << "it ran into the traffic";
  EXPECT_EQ(Heard("Siren"), 1);
  EXPECT_EQ(Saved("CurrentLevel").Int(), levelBefore) << "a lost chase does not raise the level";

  calls.Forget();
  game->Tap("ReplayButton");
  AwaitChase();
  EXPECT_EQ(ShownModel(), fledIn) << "a replay is the same chase";
  game->Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("CarStop"), 1) << "the ropes";
  game->Home();
  EXPECT_EQ(Saved("XP").Int() - xpBefore, xpReward) << "it wove through the traffic: the whole reward";
  EXPECT_EQ(Saved("CurrentLevel").Int(), levelBefore + 1);
  EXPECT_GT(Saved("GoldCount").Int(), goldBefore);
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), -1);
}

// A player who taps and never holds stays at the start: the getaway at the border is still seen, and the
// loss leads home with nothing paid and the level where it was.
TEST_F(CarRushTest, ADawdlerSeesTheGetawayAtTheBorderAndGoesHomeUnpaid) {
  TakeTheOfferFromAPullOver();
  const int levelBefore = Saved("CurrentLevel").Int();
  const int gold = Saved("GoldCount").Int(), xp = Saved("XP").Int();
  game->Tap(Vec2(540, 800));  // Only the tap that starts the chase; no hold.
  ASSERT_TRUE(game->WaitFor([] { return Fleeing()->settings.gameManager->HasResult(); }, 45));
  EXPECT_TRUE(GetawayIsSeen());
  game->Until("ContinueButton", 6);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  game->Tap("ContinueButton");
  game->Home();
  EXPECT_EQ(Saved("CurrentLevel").Int(), levelBefore);
  EXPECT_EQ(Saved("GoldCount").Int(), gold);
  EXPECT_EQ(Saved("XP").Int(), xp);
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), -1);
}

// Each car that a pull-over may stop flees in its own model, and the chase plays to its end in each.
TEST_F(CarRushTest, EveryGetawayCarIsCaughtByTheBotAndPaysInFull) {
  const int cars = std::ssize(LoadRoadCars());
  for (int car = 0; car < cars; ++car) {
    SCOPED_TRACE(car);
    Launch("Chase_CarRush", 1 + car).Set("ChaseCarIndex", std::to_string(car));
    AwaitChase();
    EXPECT_EQ(ShownModel(), car);
    const int goldReward = Saved("SuccessGoldReward").Int(), xpReward = Saved("SuccessXPReward").Int();
    game->Play(Goal::Win);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Heard("CarCrash"), 0) << "it wove through the traffic, and nothing ran into it after the catch";
    game->Home();
    // What the success panel paid, whatever else the home page hands out to a save that has played a few.
    const auto paid = [&](std::string_view resource, int amount) {
      return Contains(AllOf(HasSubstr(fmt::format("'{}'", resource)),
                            HasSubstr(fmt::format("change_amount={}", amount)),
                            HasSubstr("'level_success_ui'")));
    };
    EXPECT_THAT(Reported("ResourceChange"), AllOf(paid("coin", goldReward), paid("star", xpReward)));
    calls.Forget();
    CloseGame();
  }
}

}  // namespace
}  // namespace kestrow::playtest
