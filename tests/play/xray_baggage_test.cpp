/*
 * Checks the baggage records as data and then plays the checkpoint: decisions, rewards, quest
 * counts, ads and the arrest animations. The tests rely on the fixed order of guilt in the first
 * record to know which answer is right. A decision is made only after a scan has brought up its
 * buttons, so the helpers wait for that before they tap. One saved counter goes up with each
 * decision and also picks the take-down that an arrest plays.
 */
#include <set>

#include "art/clips/clip_book.h"
#include "art/items/items.h"
#include "art/people/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "minigames/airport/xray_baggage/band_controller.h"
#include "minigames/airport/xray_baggage/xray_ui_manager.h"
#include "play/play_fixture.h"
#include "play/quest_tally.h"
#include "shell/flow/game_manager.h"
#include "shell/in_level/police_radio_feedback.h"
#include "shell/needs/quests.h"

namespace kestrow::playtest {
namespace {

using namespace XrayBaggage;

// The first record's passengers are innocent, guilty and guilty.
class XrayBaggageTest : public PlayFixture {
 protected:
  XrayBaggageTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  void AwaitScan() {
    driver.Until("ArrestButton");
    driver.Wait(0.4f);
  }
  void Decide(const char* button) {
    AwaitScan();
    driver.Tap(button);
  }

  static BandController& Band() { return *Scenes::Find<BandController>(); }
  static XrayUIManager& Ui() { return *Scenes::Find<XrayUIManager>(); }
  static bool AirportIsShown() { return GameManager::instance->mainSceneAirport->IsActive(); }

  Driver& driver = Launch("Level_XrayBaggage");
};

TEST(XrayBaggageRecords, EveryPassengerHasABagAndAPictureOfTheirOwnThatShowsTheirGuilt) {
  const XrayRecords records = LoadXrayRecords();
  const auto isContraband = [](int id) { return items::ItemWithText(id).harmful; };
  std::set<int> pictures;
  for (const XrayBaggageLevels& level : records.levels) {
    // People and bags may not repeat within a level, where a second insert of the same index
    // fails. Pictures are gathered over all levels, so the last check finds any that no passenger
    // uses.
    std::set<int> people, bags;
    for (int i = 0; i < kPassengersPerLevel; ++i) {
      const XrayLevelItems& item = level.levelItems[i];
      SCOPED_TRACE(item.baggageUIIndex);
      const XrayPictureData& picture = records.pictures.at(item.baggageUIIndex);
      EXPECT_TRUE(people.insert(level.levelCharacters[i].characterIndex).second);
      EXPECT_TRUE(bags.insert(item.baggageIndex).second);
      pictures.insert(item.baggageUIIndex);
      EXPECT_EQ(picture.bag, records.bags.at(item.baggageIndex).kind);
      // Guilt has to match the picture both ways: one harmful item makes a passenger guilty, and
      // none makes them innocent.
      EXPECT_EQ(std::ranges::any_of(picture.contents, isContraband), level.levelCharacters[i].isGuilty);
    }
  }
  EXPECT_EQ(pictures.size(), records.pictures.size());
}

TEST_F(XrayBaggageTest, TheBotWinsEveryRecordInTurnAndTheCounterGoesBackToZero) {
  for (int won = 1; won <= 7; ++won) {
    calls.Forget();
    driver.Play(Goal::Win);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Saved("XrayBaggageLevelNumber").Int(), won % 7);
    // Three decisions a level, kept within the four take-downs: 3 after the first win, 6 % 4 = 2
    // after the second.
    EXPECT_EQ(Saved("BaggageAnimationCounter").Int(), won * kPassengersPerLevel % 4);
    driver.Home();
    if (won == 1) {
      EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
    }
    driver.Tap("PlayButton");
  }
}

TEST_F(XrayBaggageTest, NoRightAnswerIsStillASuccessThatPaysNothing) {
  driver.Play(Goal::Lose);
  const std::vector<std::string> sounds = calls.Names("sound", "play");
  // One innocent passenger is arrested and two guilty ones let go, which accounts for the one
  // protest and the two laughs.
  EXPECT_THAT(sounds, Contains(HasSubstr("MaleNo")).Times(1));
  EXPECT_THAT(sounds, Contains(HasSubstr("BadLaugh")).Times(2));
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  driver.Home();
  EXPECT_EQ(Saved("XrayBaggageLevelNumber").Int(), 1);
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1);
  EXPECT_EQ(Saved("XP").Int(), 0);
}

TEST_F(XrayBaggageTest, TheScreenTellsEachBagAndTwoRightAnswersPayTwoThirds) {
  AwaitScan();
  EXPECT_TRUE(AirportIsShown());
  EXPECT_EQ(Ui().settings.objectsName->Text(), "Rubber duck<br>Camera<br>Sunglasses");
  EXPECT_EQ(Ui().settings.screenImage->color, Ui().settings.greenColor);
  EXPECT_EQ(Band().settings.alert->CurrentState(), "Good");
  driver.Tap("LetGoButton");

  AwaitScan();
  EXPECT_EQ(Ui().settings.objectsName->Text(), "Pistol");
  EXPECT_EQ(Ui().settings.screenImage->color, Ui().settings.redColor);
  EXPECT_EQ(Band().settings.alert->CurrentState(), "Bad");
  // The wrong answer of the three: the pistol's owner goes free.
  driver.Tap("LetGoButton");

  Decide("ArrestButton");
  driver.Home();
  // Dividing by 3.0f keeps the fraction until the rounding: a reward of 50 would pay 33.
  EXPECT_EQ(Saved("XP").Int(), RoundToInt(Saved("SuccessXPReward").Int() * 2 / 3.0f));
  EXPECT_FALSE(AirportIsShown());
}

// The radio speaks of a decision below the monitor, where its call covered the bag's picture.
TEST_F(XrayBaggageTest, TheRadioCallsBelowTheMonitor) {
  Decide("LetGoButton");
  const RectTransform& call = *GameManager::instance->policeRadio->call;
  ASSERT_TRUE(driver.WaitFor([&] { return call.GetNode().IsActive(); }, 3));
  // Screen y grows upwards, so the top of the call has to lie under the monitor's bottom edge.
  EXPECT_LT(call.ScreenRect().max.y, RectOf(*Scenes::FindNamed("Monitor")).ScreenRect().min.y);
}

TEST_F(XrayBaggageTest, AGuiltyBagCountsThreeTimesTowardsItsQuest) {
  AwaitScan();
  auto& quests = Band().GetNode().Add<QuestTally>();
  // The tally takes the place of the game's own quests, so what is logged from here on can be
  // counted.
  IQuests::current = quests;
  driver.Tap("ArrestButton");
  EXPECT_THAT(quests.logged, ElementsAre());
  AwaitScan();
  // Two counts are in by the time the guilty bag is scanned. The third follows the decision,
  // though it is the wrong one.
  EXPECT_THAT(quests.logged, Contains(QuestEnum::QuestID_24).Times(2));
  driver.Tap("LetGoButton");
  driver.Wait(1);
  EXPECT_THAT(quests.logged, Contains(QuestEnum::QuestID_24).Times(3));
}

TEST_F(XrayBaggageTest, OnlyTheSecondDecisionWaitsForAnAdAndADoubleTapDecidesOnce) {
  driver.Set("CurrentLevel", "20");
  // Replaces the fixture's setting, so that the ad card stays up until its button is tapped.
  driver.Service("ads", R"({"auto": "off"})");
  for (int decision = 0; decision < kPassengersPerLevel; ++decision) {
    AwaitScan();
    // Set anew on each pass, along with the clock, so that the first and third decisions go
    // without an ad for no lack of time.
    driver.Set("InLevelAds", "1");
    driver.AdvanceClock(600);
    calls.Forget();
    // The point is taken once, so the second tap lands on the same spot even if the button has
    // gone by then.
    const Vec2 button = AimAt("LetGoButton").point;
    driver.Tap(button);
    driver.Tap(button);
    // The bool becomes the expected count: one ad at decision 1 and none at the others.
    EXPECT_THAT(calls.Lines("ads"), Contains("show interstitial").Times(decision == 1));
    if (decision == 1) {
      driver.Until("AdCard/ContinueButton");
      EXPECT_EQ(Saved("BaggageAnimationCounter").Int(), 1) << "nothing is decided behind the ad";
      driver.Tap("AdCard/ContinueButton");
    }
    driver.Wait(0.5f);
    EXPECT_EQ(Saved("BaggageAnimationCounter").Int(), decision + 1);
  }
}

class XrayTakeDownTest : public XrayBaggageTest, public testing::WithParamInterface<int> {
 protected:
  // The shortest of the 16 distances between the officer's striking parts and the passenger's
  // body. It starts from 100, far more than the bodies are ever apart in a take-down.
  static float Gap(const Figure& officer, const Figure& passenger) {
    float least = 100;
    for (const Bone limb : {Bone::LeftHand, Bone::RightHand, Bone::RightFoot, Bone::Hips}) {
      for (const Bone body : {Bone::Head, Bone::Spine2, Bone::Hips, Bone::RightHand})
        least =
            std::min(least, Distance(officer.BoneNode(limb).Position(), passenger.BoneNode(body).Position()));
    }
    return least;
  }
};

TEST_P(XrayTakeDownTest, TheBodiesMeetInViewAtEveryBlow) {
  const TakeDown& takeDown = kTakeDowns.at(GetParam());
  // The parameter is both the index in the table and the saved counter, so the arrest plays the
  // very take-down looked up here.
  driver.Set("BaggageAnimationCounter", std::to_string(GetParam()));
  Decide("ArrestButton");
  Figure& officer = Band().settings.policeAnim->GetNode().Require<Figure>();
  Figure& passenger = Band().CurrentCharacter().GetNode().Require<Figure>();
  // The partner's pose is given relative to the officer. Turned into world space it must fall on
  // the passenger, or the blows would miss.
  const Vec3 writtenFor = officer.GetNode().ToWorld(Clips("take_downs").PartnerPose(takeDown.state).position);
  EXPECT_LT(Distance(writtenFor, passenger.GetNode().Position()), 0.02f);

  int blows = 0;
  // Runs at the moment of each blow, while the bodies are in the pose that has to be judged.
  officer.BodyAnimator().On("ShakeCam", [&] {
    SCOPED_TRACE(++blows);
    EXPECT_LT(Gap(officer, passenger), 0.4f);
    for (const Figure* each : {&officer, &passenger})
      EXPECT_TRUE(Camera::Main()->Sees(each->BoneNode(Bone::Head).Position()));
  });
  driver.Wait(takeDown.seconds + 0.3f);
  // Without a blow the checks above would not have run at all.
  EXPECT_GT(blows, 0);
  EXPECT_THAT(calls.Names("sound", "play"), Contains(HasSubstr("Punches")).Times(blows));
}

// The upper end is left out, so this runs take-downs 0 to 3.
INSTANTIATE_TEST_SUITE_P(Each, XrayTakeDownTest, testing::Range(0, 4));

}  // namespace
}  // namespace kestrow::playtest
