#include "art/model/palette.h"
#include "art/vehicles/vehicle.h"
#include "core/localization/localizator.h"
#include "engine/frame/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/cars/car_records.h"
#include "minigames/border/street_patrol/cars/car_ui_id_card.h"
#include "minigames/border/street_patrol/cars/tow_truck_controller.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "play/play_fixture.h"
#include "play/quest_tally.h"
#include "shell/flow/game_manager.h"

namespace kestrow::playtest {
namespace {

using namespace CopPatrol;

class CarTicketTest : public PlayFixture {
 protected:
  CarTicketTest() {
    driver.Service("ads", R"({"auto": "finish"})");
    driver.Set("SuccessXPReward", "1000");
    driver.Set("IsCaptainShowedLevels",
               "[true,true,true,true,true,true,true,true,true,true,true,true,true,true]");
  }

  /// The share of the rewards that the level pays, once it has ended by itself.
  float Paid() {
    const int before = Saved("XP").Int();
    driver.Until("NextButton", 40);
    driver.Home();
    return 1.0f * (Saved("XP").Int() - before) / Saved("SuccessXPReward").Int();
  }

  /// What each variant in turn pays when the bot plays it to win.
  std::vector<float> PaidForEachVariantWon() {
    std::vector<float> paid;
    for (int variant = 0; variant < std::ssize(variants); ++variant) {
      driver.Set("CarTicketLevelData", std::to_string(variant));
      driver.Play(Goal::Win);
      paid.push_back(Paid());
      driver.Tap("PlayButton");
    }
    return paid;
  }

  static PatrolRules& Rules() { return *Scenes::Find<StreetCop_GameManager>()->settings.rules; }

  void Open(int variant) {
    driver.Set("CarTicketLevelData", std::to_string(variant));
    AwaitLevelUp([] { return Scenes::Find<StreetCop_GameManager>() != nullptr; });
  }

  void PlayUntil(Goal goal, const std::function<bool()>& condition) {
    driver.StartBot(goal);
    ASSERT_TRUE(driver.WaitFor(condition, 60));
    driver.StopBot();
  }

  const std::vector<CarTicket::CarVariantRecord> variants = CarTicket::LoadCarTicketRecords();
  Driver& driver = Launch("Level_StreetCar");
};

// Every variant in turn, and the first again.
TEST_F(CarTicketTest, TheBotWinsEveryVariantInTurn) {
  ExpectWinsInTurn(std::ssize(variants) + 1, "CarTicketLevelData");
  EXPECT_EQ(Saved("StreetCopLevelData").Int(), 0) << "the street's people keep their own counter";
}

// At its worst every check goes wrong: the level pays nothing but still ends on the success panel, and its
// counter moves on all the same.
TEST_F(CarTicketTest, AtWorstEveryVariantPaysNothingButNeverFails) {
  for (int variant = 0; variant < std::ssize(variants); ++variant) {
    SCOPED_TRACE(variant);
    driver.Set("CarTicketLevelData", std::to_string(variant));
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(Saved("CarTicketLevelData").Int(), variant + 1);
    driver.Tap("PlayButton");
  }
}

// The first variant lets an empty car go, tickets the driver who parked at a hydrant and tows the car on the
// crossing.
TEST_F(CarTicketTest, TicketsAndTowsReportTheirQuestsAndTheFreeTowIsUsedUp) {
  Open(0);
  auto& quests = GameManager::instance->GetNode().Add<QuestTally>();
  const Handle<IQuests> real = std::exchange(IQuests::current, quests);
  GameManager::SetButtonState(DailyReward::RewardType::TowCar, true);
  calls.Forget();
  driver.Play(Goal::Win);
  IQuests::current = real;

  using enum QuestEnum;
  EXPECT_THAT(quests.logged,
              ElementsAre(QuestID_29, QuestID_29, QuestID_18, QuestID_21, QuestID_29, QuestID_9));
  EXPECT_FALSE(GameManager::GetButtonState(DailyReward::RewardType::TowCar));
  EXPECT_THAT(calls.Lines("ads"), Not(Contains("show rewarded"))) << "the free tow needs no ad";
  EXPECT_THAT(Reported("DAILYREWARD"), ElementsAre("DAILYREWARD(item_type='TowCar', status='used')"))
      << "the free tow is told of once";
}

// A right call pays in full in every variant, a bribe taken from an innocent driver too.
TEST_F(CarTicketTest, EveryVariantWonPaysInFull) {
  EXPECT_THAT(PaidForEachVariantWon(), testing::Each(1.0f));
}

static std::vector<CarTicket::CarDefinition*> Cars() {
  return Scenes::FindAll<CarTicket::CarDefinition>(Among::All);
}

static bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

// Every car's card marks each line red exactly when the line tells of a fault and green when it does not, in
// the palette's own colours as they reach the screen (a marker tinted over slate came out maroon and dark
// green, hard to tell apart).
TEST_F(CarTicketTest, EachCardLineShowsRedExactlyForAFault) {
  const auto near = [](Pixel seen, Color wanted) {
    const Pixel want = ToPixel(wanted);
    return std::abs(seen.r - want.r) + std::abs(seen.g - want.g) + std::abs(seen.b - want.b) < 40;
  };
  for (int variant = 0; variant < std::ssize(variants); ++variant) {
    SCOPED_TRACE(variant);
    driver.Set("CarTicketLevelData", std::to_string(variant));
    AwaitLevelUp([] { return Scenes::Find<StreetCop_GameManager>() != nullptr; });
    for (int car = 0; car < std::ssize(variants[variant].cars); ++car) {
      SCOPED_TRACE(car);
      PlayUntil(Goal::Win, [&] { return Rules().ConversCount() == car && CanTouch("LetGoButton"); });
      auto* checked = dynamic_cast<CarTicket::CarDefinition*>(Rules().Suspect().Get());
      ASSERT_NE(checked, nullptr);
      const CarUIIDCard& card = *checked->settings.card;
      driver.Wait(0.5f);  // The card has popped in.
      const Bitmap shot = driver.Shot();
      for (int line = 0; line < 3; ++line) {
        const Vec2 at = RectOf(*card.settings.carInfoImages[line]).ScreenRect().Center() *
                        Vec2(shot.Width(), shot.Height()) / Screen::Size();
        const Pixel seen = shot.At(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
        const bool red = checked->carCardData().carInfo[line].isItemRED;
        EXPECT_TRUE(near(seen, red ? palette::kRed : palette::kGreen))
            << "line " << line << " drawn " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
      }
    }
    driver.Play(Goal::Win);
    EXPECT_EQ(Paid(), 1);
    driver.Tap("PlayButton");
  }
}

// The first variant lets its first car, an empty one, go: the officer walks on and it is outlined no more.
TEST_F(CarTicketTest, ACarLetGoIsNoLongerOutlined) {
  Open(0);
  PlayUntil(Goal::Win, [] {
    return Rules().ConversCount() == 1 && Rules().CurrentStep() == PatrolRules::Step::Patrolling;
  });
  for (CarTicket::CarDefinition* car : Cars())
    EXPECT_FALSE(car->settings.vehicle->Renderer().outline.shown) << car->GetNode().name;
}

// While the finder's bar fills, the car that it rests on, and only that one, is outlined: "this one".
TEST_F(CarTicketTest, TheCarUnderTheFinderIsOutlinedWhileItsBarFills) {
  Open(0);
  const auto outlined = [this] {
    return std::ranges::count_if(Cars(), [](CarTicket::CarDefinition* car) {
      return car->settings.vehicle->Renderer().outline.shown;
    });
  };
  PlayUntil(Goal::Win, [] {
    const float fill = Scenes::Find<StreetCop_UIManager>()->settings.hitFillBarImage->fillAmount;
    return Rules().CurrentStep() == PatrolRules::Step::Patrolling && fill > 0.2f && fill < 0.8f;
  });
  EXPECT_EQ(outlined(), 1);
}

// The towed car rides on the truck's bed: it hangs from the hook and leaves the street with the truck.
TEST_F(CarTicketTest, ATowedCarIsSeenOnTheTruck) {
  Open(0);
  const auto onTheTruck = [] {
    for (CarTicket::CarDefinition* car : Cars())
      if (car->GetNode().FindUpwards<TowTruckController>()) return car;
    return static_cast<CarTicket::CarDefinition*>(nullptr);
  };
  PlayUntil(Goal::Win, [&] { return onTheTruck() != nullptr; });
  CarTicket::CarDefinition& towed = *onTheTruck();
  const Vec3 hookedAt = towed.GetNode().Position();
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor([&] { return Distance(towed.GetNode().Position(), hookedAt) > 5; }, 20))
      << "the truck drives off with it";
  EXPECT_TRUE(towed.GetNode().IsActive()) << "shown as it goes";
  EXPECT_NE(towed.GetNode().FindUpwards<TowTruckController>(), nullptr) << "still on the bed";
}

// A driverless car's ticket clicks at its one press, not again when the camera turns back seconds later.
TEST_F(CarTicketTest, ATicketClicksOnceForItsOnePress) {
  Open(0);
  const auto driverless = [] {
    const auto* car = dynamic_cast<const CarTicket::CarDefinition*>(Rules().Suspect().Get());
    return car && !car->IsContainChar();
  };
  PlayUntil(Goal::Win, [&] { return CanTouch("TicketButton") && driverless(); });
  calls.Forget();
  driver.Tap("TicketButton");
  ASSERT_TRUE(driver.WaitFor([] { return Rules().CurrentStep() == PatrolRules::Step::LettingGo; }, 10));
  ASSERT_TRUE(driver.WaitFor([] { return Rules().CurrentStep() != PatrolRules::Step::LettingGo; }, 10));
  EXPECT_EQ(Heard("Button"), 1);
}

// A car that leaves, bribed or towed, passes through none of the cars parked ahead of it.
TEST_F(CarTicketTest, ACarThatLeavesCrossesNoOther) {
  Open(1);
  std::vector<Vec3> parked;
  for (const CarTicket::CarDefinition* car : Cars()) parked.push_back(car->GetNode().Position());
  const auto leaving = [&]() -> CarTicket::CarDefinition* {
    const std::vector<CarTicket::CarDefinition*> cars = Cars();
    for (size_t i = 0; i < cars.size(); ++i)
      if (Distance(cars[i]->GetNode().Position(), parked[i]) > 0.5f) return cars[i];
    return nullptr;
  };
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor([&] { return leaving() != nullptr; }, 60));
  CarTicket::CarDefinition& going = *leaving();
  for (int frame = 0; frame < 180; ++frame) {
    const Bounds body = going.settings.vehicle->Renderer().WorldBounds();
    for (CarTicket::CarDefinition* other : Cars()) {
      if (other == &going || !other->GetNode().IsActive()) continue;
      EXPECT_FALSE(Overlap(body, other->settings.vehicle->Renderer().WorldBounds()))
          << going.GetNode().name << " passes through a parked car at frame " << frame;
    }
    driver.Frame();
  }
}

TEST_F(CarTicketTest, ATowThatIsNotPaidForLeavesTheSameCheckOpen) {
  Open(0);
  PlayUntil(Goal::Win, [] { return CanTouch("TowButton") && Rules().ConversCount() == 2; });
  driver.Service("ads", R"({"auto": "skip"})");
  calls.Forget();
  driver.Tap("TowButton");
  ASSERT_TRUE(driver.WaitFor([] { return CanTouch("TowButton"); }, 5));
  EXPECT_EQ(Rules().ConversCount(), 2);
  EXPECT_TRUE(Scenes::FindNamed("CarCard")->IsActive());
  EXPECT_THAT(Scenes::FindNamed("Toast")->Find<Label>()->Text(), HasSubstr(Localizator::Localize(746)));
  EXPECT_THAT(Reported("AdShow"), ElementsAre(HasSubstr("car_tow")));
  EXPECT_THAT(Reported("DAILYREWARD"), IsEmpty()) << "nothing was used";
  driver.Service("ads", R"({"auto": "finish"})");
  calls.Forget();
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("AdShow"), Contains(HasSubstr("car_tow")));
  EXPECT_THAT(Reported("DAILYREWARD"), ElementsAre("DAILYREWARD(item_type='TowCar', status='used')"))
      << "a paid tow clears the day's free one too";
  EXPECT_EQ(Paid(), 1) << "towed in the end";
}

// With no ad ever watched to its end, the winning bot tickets the car that it could not tow, where it
// pressed TOW for ever: every variant still ends, on the success panel.
TEST_F(CarTicketTest, WithNoAdWatchedEveryVariantStillEnds) {
  driver.Service("ads", R"({"auto": "skip"})");
  EXPECT_THAT(PaidForEachVariantWon(), testing::Each(testing::Gt(0.0f)));
}

// The developers' keys move the car ticket's own counter, so that U brings the next row of cars.
TEST_F(CarTicketTest, TheDevelopersKeysRestartOnTheCarsOwnCounter) {
  Open(0);
  for (const auto& [key, counter] : {std::pair{'U', 1}, {'U', 2}, {'I', 2}, {'Y', 1}}) {
    driver.Press(Key{key});
    EXPECT_EQ(Saved("CarTicketLevelData").Int(), counter);
    EXPECT_EQ(Scenes::Find<StreetCop_LevelManager>()->LevelNpcs().size(), variants.at(counter).cars.size());
  }
  EXPECT_EQ(Saved("StreetCopLevelData").Int(), 0);
}

}  // namespace
}  // namespace kestrow::playtest
