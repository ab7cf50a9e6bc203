#include <functional>

#include "core/localization/languages.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_records.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/border/border_check/staging/border_scene.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::BorderCheck {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The border post as the scene builds it, played by calling what its buttons call and by the pointer.
class BorderCheckRules : public PlatformFixture {
 protected:
  BorderCheckRules() { ILevelDoor::current = door; }

  void Open(int day, const BorderRecords& records = LoadBorderRecords()) {
    DataModel::BorderCheckNumber = day;
    BuildBorderCheckSceneFrom(root.GetScene(), records);
    level = root.GetScene().Top().Find<BorderCheckController>(Among::All);
    cars = level->carManager.Get();
    ui = cars->borderUI.Get();
    walk = cars->dogRotater.Get();
    level->OnLevelInit();
  }
  /// Runs frames until `done`, for at most `seconds`; says how long it took.
  float RunUntil(const std::function<bool()>& done, float seconds = 20) {
    float waited = 0;
    for (; waited < seconds && !done(); waited += 1 / 60.0f) RunSeconds(1 / 60.0f);
    EXPECT_TRUE(done()) << "after " << seconds << " s";
    return waited;
  }
  void AtTheBarrier() {
    RunUntil([this] { return cars->bottomBtns->IsActive(); });
  }
  /// Holds the finger down until the walk ends, one way or the other.
  float Walk() {
    RunUntil([this] { return level->IsGameReady(); });
    Press({540, 900});
    const float held = RunUntil([this] { return WalkOver(); });
    Release();
    return held;
  }
  bool WalkOver() const { return cars->nothingFoundObj->IsActive() || walk->IsBarking(); }
  /// Day 1: lets the first car go, finds the cash in the hatchback with the torch and opens the gear lever.
  void OpenTheGearLever() {
    AtTheBarrier();
    cars->OnLetGoClick();
    AtTheBarrier();
    ASSERT_TRUE(cars->IsThisCarSelected());
    cars->OnPoliceButtonClick();
    cars->OnFlashlightButtonClick();
    Walk();
    ASSERT_TRUE(walk->IsBarking()) << "the torch finds the gear lever";
    RunSeconds(3.2f);
    // The knob: a drag of 1000 to the left lifts it from 3.5 to 4.5, and the crowbar slides in.
    Press({1000, 900});
    for (int step = 1; step <= 10; ++step) MoveTo({1000 - step * 101.0f, 900});
    Release();
    RunSeconds(0.7f);
    Press({540, 900});
    RunSeconds(0.5f);
    Release();
  }
  bool Said(std::string_view call) const {
    return std::ranges::any_of(door.calls, [&](const std::string& c) { return c.starts_with(call); });
  }

  FakeDoor& door = root.Add<FakeDoor>();
  BorderCheckController* level = nullptr;
  BorderCarManager* cars = nullptr;
  BorderUI* ui = nullptr;
  DogRotater* walk = nullptr;
};

TEST_F(BorderCheckRules, ADayOfCarsAllLetGoPaysATenthAndComesBackTheSame) {
  Open(1);
  for (int car = 0; car < 3; ++car) {
    AtTheBarrier();
    EXPECT_EQ(cars->IsThisCarSelected(), car == 1) << "the hatchback hides the cash";
    const auto clues = cars->Clues();
    const auto bad = std::ranges::count(clues, false, &BorderCarManager::CarInfo::isPositive);
    EXPECT_GE(bad, car == 1 ? 2 : 0);
    EXPECT_LE(bad, car == 1 ? 3 : 1) << "a suspect's clues are bad but perhaps one, a clean car's good";
    cars->OnLetGoClick();
    RunSeconds(0.1f);
  }
  RunSeconds(2.5f);
  EXPECT_THAT(door.calls,
              ElementsAre("click", "radio 0", "click", "radio 1", "click", "radio 0", "success 0.1 after 2"));
  EXPECT_EQ(DataModel::BorderCheckNumber, 1) << "the same day again";
  EXPECT_TRUE(cars->dailyQuotaObj->IsActive());
}

TEST_F(BorderCheckRules, AWalkInVainCostsAQuarterAndAfterThePaidToolsTheCarIsSentOn) {
  Localizator::InitializeLocalizator();
  door.freeTools = {DailyReward::RewardType::Detector};
  Open(1);
  AtTheBarrier();
  cars->OnPoliceButtonClick();
  cars->OnSearchMirrorButtonClick();
  const float held = Walk();
  EXPECT_NEAR(held, 8.21f, 0.1f) << "16.42 units at 2 a second";
  EXPECT_TRUE(cars->nothingFoundObjTry->IsActive());
  EXPECT_THAT(door.calls, Contains("radio 1 " + Localizator::Localize(710)))
      << "the radio's line of a car with nothing in it";
  EXPECT_FLOAT_EQ(level->GameSuccessPercentage(), 0.75f);
  RunSeconds(2.1f);
  EXPECT_TRUE(cars->searchToolsPanel->IsActive()) << "another tool may be tried";
  cars->OnSearchMirrorButtonClick();
  EXPECT_TRUE(cars->searchToolsPanel->IsActive()) << "a used tool stays used";
  cars->OnDetectorButtonClick();
  Walk();
  EXPECT_TRUE(cars->nothingFoundObjClean->IsActive());
  EXPECT_FLOAT_EQ(level->GameSuccessPercentage(), 0.5f);
  RunSeconds(2.1f);
  EXPECT_EQ(cars->PassingCarCount(), 1) << "the car is clean, and the next one comes";
}

TEST_F(BorderCheckRules, TheGearKnobComesOffTheGoodsAreCollectedAndAnArrestWins) {
  Open(1);
  OpenTheGearLever();
  MalManager& collector = *ui->malManager;
  EXPECT_TRUE(collector.IsCollecting()) << "the boot is off";
  RunSeconds(0.6f);
  Tap({540, 900});
  RunUntil([&] { return ui->analyzePanel->IsActive(); }, 2);
  EXPECT_FALSE(collector.IsCollecting()) << "the analysis opens as the pieces land";
  EXPECT_EQ(collector.Counted(), 3);
  EXPECT_THAT(ui->foundItemAmountText->Text(), testing::MatchesRegex(R"(\$[1-4]0M)"));
  RunUntil([&] { return ui->endGamePanel->IsActive(); }, 2.5f);
  ui->OnArrestButtonClick();
  RunSeconds(2.2f);
  EXPECT_TRUE(Said("success 1 after 2")) << "nothing was searched in vain";
  EXPECT_EQ(DataModel::BorderCheckNumber, 2);
}

TEST_F(BorderCheckRules, ReleasingHarmfulGoodsLosesWithTheDrugsHeadlineAndContinueMovesTheDayOn) {
  Open(1);
  OpenTheGearLever();
  RunSeconds(0.6f);
  Tap({540, 900});
  RunUntil([&] { return ui->endGamePanel->IsActive(); }, 4);
  ui->OnReleaseButtonClick();
  RunSeconds(1.2f);
  EXPECT_TRUE(Said("headline 2"));
  EXPECT_TRUE(Said("fail after 1, main, asks"));
  EXPECT_EQ(DataModel::BorderCheckNumber, 1);
  door.answer(false);
  EXPECT_EQ(DataModel::BorderCheckNumber, 2);
}

// The records may ask for fewer clues than the three of the packaged day: the card has a slot for each.
TEST_F(BorderCheckRules, ACarShowsAsManyCluesAsTheRecordsAsk) {
  BorderRecords records = LoadBorderRecords();
  records.clueSlots = 2;
  records.positiveLocalID.resize(2);
  records.negativeLocalID.resize(2);
  Open(1, records);
  AtTheBarrier();
  EXPECT_EQ(cars->Clues().size(), 2u);
  EXPECT_EQ(cars->infoTxts.size(), 2u);
}

// A number and its word read in the language's order: from the right in Hebrew, where the word, in the order
// in which it is drawn, stands on the left.
TEST_F(BorderCheckRules, AnAmountWithAWordReadsInTheLanguagesOrder) {
  constexpr int kLitres = 699, kPerson = 706;
  for (const QuorLanguages language : {QuorLanguages::English, QuorLanguages::Hebrew}) {
    DataModel::Language = static_cast<int>(language);
    Localizator::InitializeLocalizator();
    const bool fromTheRight = language == QuorLanguages::Hebrew;
    const auto reads = [&](const std::string& number, int word) {
      const std::string text = Localizator::Localize(word);
      return fromTheRight ? text + " " + number : number + " " + text;
    };
    const std::string water = BorderUI::AmountText(FoundItemType::BottleWater, 3);
    EXPECT_THAT((std::vector<std::string>{reads("10", kLitres), reads("20", kLitres), reads("30", kLitres),
                                          reads("40", kLitres)}),
                Contains(water));
    EXPECT_EQ(BorderUI::AmountText(FoundItemType::Multeci, 3), reads("1", kPerson));
    EXPECT_THAT(BorderUI::AmountText(FoundItemType::Money, 3), testing::MatchesRegex(R"(\$[1-4]0M)"));
  }
}

}  // namespace
}  // namespace kestrow::BorderCheck
