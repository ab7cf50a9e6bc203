#include "core/localization/localizator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/border/plane_park/parking_level_controller.h"
#include "minigames/border/read_plate/car_plate_level.h"
#include "minigames/border/read_plate/car_plate_police_car.h"
#include "minigames/border/read_plate/car_plate_search_manager.h"
#include "minigames/border/read_plate/car_plate_selection.h"
#include "minigames/border/read_plate/car_plate_ui.h"
#include "minigames/border/read_plate/plate_records.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "minigames/common/level/level_skeleton.h"
#include "play/play_fixture.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {
namespace {

using namespace CarPlateCheck;

class ReadPlateTest : public PlayFixture {
 protected:
  ReadPlateTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  int Counter() const { return Saved("CarPlateSearchLevelData").Int(); }

  const PlateRecords records = LoadPlateRecords();
  Driver& driver = Launch("Level_ReadPlate");
};

// Every variant in turn, and the first again; the counter moves on as each level closes. The bot's win
// judges every driver right, whatever way it stops or lets go, so each pays in full.
TEST_F(ReadPlateTest, TheBotWinsEveryVariantInTurnAndTheFirstComesRoundAgain) {
  ExpectWinsInTurn(std::ssize(records.variants) + 1, "CarPlateSearchLevelData");
  EXPECT_EQ(Counter(), std::ssize(records.variants) + 1);
}

// Every call wrong still ends in the success panel, which pays nothing but the level, and the counter moves
// on all the same. The clean driver is fined, with the printer's ticket.
TEST_F(ReadPlateTest, TheWorstPlayIsStillASuccessThatPaysNothing) {
  calls.Forget();
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"),
              ElementsAre(AllOf(HasSubstr("Level_ReadPlate"), HasSubstr("result='win'"))));
  EXPECT_GE(Heard("Pos"), 1) << "the printer printed";
  driver.Home();
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(Saved("XP").Int(), 0);
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1) << "the level is passed";
}

// The pedal's first-time hint comes after the first touch and holds the beam until the pedal is pressed, once
// for good.
TEST_F(ReadPlateTest, ThePedalsHintHoldsTheBeamUntilThePedalIsPressedOnce) {
  EXPECT_TRUE(Saved("IsGasPedalTutorialActive").Bool());
  AwaitLevelUp([] {
    const CarPlateUIControlller* ui = Scenes::Find<CarPlateUIControlller>();
    return ui && ui->IsTutorialActive();
  });
  for (int tap = 0; tap < 10 && LevelSkeleton::IsCaptainSpeaking(); ++tap) {
    driver.Tap(Vec2(540, 400));
    driver.Wait(0.6f);
  }
  driver.Wait(1);
  driver.Tap(Vec2(540, 1050));
  driver.Wait(1.5f);
  CarPlateUIControlller& ui = *Scenes::Find<CarPlateUIControlller>();
  ASSERT_TRUE(ui.settings.gasPedalTutorial->IsActive());
  EXPECT_TRUE(ui.settings.castRayPointDrag->IsGasPedalTutorialActive());
  driver.Tap("GasPedal");
  EXPECT_FALSE(ui.settings.gasPedalTutorial->IsActive());
  EXPECT_FALSE(ui.settings.castRayPointDrag->IsGasPedalTutorialActive());
  EXPECT_FALSE(Saved("IsGasPedalTutorialActive").Bool());
}

// The win rams its second driver, who is wanted: an ad not watched to its end leaves the car unrammed, with
// the card and the chase's buttons up again and the toast; the ram goes on once an ad is watched.
TEST_F(ReadPlateTest, ARamNotPaidForBringsTheCardAndTheChaseButtonsBack) {
  driver.Service("ads", R"({"auto": "skip"})");
  AwaitLevelUp([] { return Scenes::Find<CarPlateUIControlller>() != nullptr; });
  driver.PlayFor(Goal::Win, 1);
  ASSERT_TRUE(driver.WaitFor(
      [] {
        return std::ranges::any_of(
            ReadScreen(), [](const ScreenItem& item) { return item.text == Localizator::Localize(746); });
      },
      90));
  driver.StopBot();
  const CarPlateUIControlller& ui = *Scenes::Find<CarPlateUIControlller>();
  EXPECT_TRUE(ui.settings.carChaseSelections->IsActive());
  EXPECT_TRUE(ui.settings.carIDController->settings.holderInfoCard->IsActive());
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Wait(1);  // The toast's moment.
  driver.Tap("RamButton");
  EXPECT_TRUE(driver.WaitFor([&ui] { return ui.settings.carTalkSelections->IsActive(); }, 10));
}

// The last driver judged, his card, his line, the choices, the pedal and the beam go rather than hang over
// the road until the panel comes up; his car stays in the picture (it vanished at once, leaving the radio's
// word over an empty roadside). The first variant ends on a fine, the third on a chase let go.
TEST_F(ReadPlateTest, TheLastJudgementLeavesNothingOfItsCarOnScreen) {
  for (const int variant : {0, 2}) {
    SCOPED_TRACE(variant);
    driver.Set("CarPlateSearchLevelData", std::to_string(variant));
    if (variant > 0) driver.Tap("PlayButton");
    AwaitLevelUp([] { return Scenes::Find<CarPlateLevelManager>() != nullptr; });
    calls.Forget();
    const auto ended = [this] { return !Reported("LevelEnd").empty(); };
    for (int step = 0; step < 2400 && !ended(); ++step) driver.PlayFor(Goal::Win, 0.05f);
    ASSERT_TRUE(ended());
    driver.StopBot();
    const CarPlateUIControlller& ui = *Scenes::Find<CarPlateUIControlller>();
    EXPECT_FALSE(ui.settings.carIDController->settings.holderInfoCard->IsActive());
    EXPECT_FALSE(ui.settings.carChaseSelections->IsActive());
    EXPECT_FALSE(ui.settings.carTalkSelections->IsActive());
    EXPECT_FALSE(ui.settings.boostButton->IsActive()) << "nothing left to drive to";
    EXPECT_FALSE(
        Scenes::Find<RaycastCarSelection>()->settings.rendPositioner->settings.lineRendsHolder->IsActive());
    const SelectableCar* car = Scenes::Find<CarPlatePoliceCarController>()->SelectedCar();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->IsOnReserve());
    const Camera& camera = *Scenes::Find<CarPlateSearchManager>()->GetLevelCamera();
    const Vec3 seen = camera.WorldToScreen(car->GetTurnP().Position() + kUp);
    EXPECT_GT(seen.z, 0);
    EXPECT_TRUE(camera.ScreenRect().Contains({seen.x, seen.y})) << "in the picture";
    driver.Home();
  }
}

// Not in the default order: a remote order brings it to a new player, who plays it after character creation
// and goes on to the next level of the order.
class ReadPlateOrderTest : public PlayFixture {};

TEST_F(ReadPlateOrderTest, ARemoteOrderBringsItToANewPlayer) {
  Driver& driver = Launch();
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Remote("roadmap_level_arrange", R"("7,12")");
  driver.Home();
  EXPECT_THAT(Reported("LevelEnd"), Contains(AllOf(HasSubstr("Level_ReadPlate"), HasSubstr("result='win'"))));
  EXPECT_EQ(Saved("CarPlateSearchLevelData").Int(), 1);
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1);
  driver.Tap("PlayButton");
  EXPECT_TRUE(
      driver.WaitFor([] { return Scenes::Find<PlanePark::ParkingLevelController>() != nullptr; }, 15));
}

// The cheat panel's loop reaches it too, from a new player's home page, and starts it at once.
TEST_F(ReadPlateOrderTest, TheCheatPanelsLoopStartsItForANewPlayer) {
  Driver& driver = Launch();
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Remote("cheat_password", fmt::format(R"("{}")", kLoopPassword));
  driver.Home();
  LoopFromTheCheatPanel("read_licence_plate");
  ASSERT_TRUE(driver.WaitFor([] { return Scenes::Find<CarPlateUIControlller>() != nullptr; }, 15));
  calls.Forget();
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"),
              ElementsAre(AllOf(HasSubstr("Level_ReadPlate"), HasSubstr("result='win'"))));
  driver.Home();
  EXPECT_EQ(Saved("CarPlateSearchLevelData").Int(), 1);
}

}  // namespace
}  // namespace kestrow::playtest
