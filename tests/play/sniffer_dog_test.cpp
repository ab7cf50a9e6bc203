/*
 * Sets up one variant of the level through a saved counter, steers it with scripted touches or a
 * bot, and reads the result from scene nodes, recorded sounds and saved values. Open brings the
 * level to the joystick, and GoToTheTable goes on from there to the arrest button by placing the
 * scooter beside the suspect. The later tests reuse that route and then time the take-downs from
 * the tap on the button to the blow and beyond it. Time passes through the driver's waits and
 * frames, so each expectation holds for the moment at which it stands.
 */
#include "art/people/figure.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_manager.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"
#include "play/play_fixture.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/in_level/police_radio_feedback.h"

namespace kestrow::playtest {
namespace {

using namespace SnifferDog;

const Vec2 kThumb(540, 500);

class SnifferDogTest : public PlayFixture {
 protected:
  // `driver` is initialised before this body runs, so both settings reach a driver that already
  // exists, and a test's own settings come after these.
  SnifferDogTest() {
    driver.Service("ads", R"({"auto": "finish"})");
    driver.Remote("race_showlevel", "999");
  }

  void Open(int counter) {
    // The counter chooses the variant, so it is saved before the wait for the joystick.
    driver.Set("DetectionDogLevelCounter", std::to_string(counter));
    driver.Until("Joystick");
    driver.Wait(1);
  }
  /// Puts the scooter that far short of the suspect.
  static void StandOff(float distance) {
    // Sets the position outright, without steering. It is measured from the suspect, so where the
    // scooter stood before makes no difference.
    Search().settings.segvay->SetPosition(Search().settings.Guilty->Position() - kForward * distance);
  }
  // The tap comes first because the search does not start without a touch. The calls are forgotten
  // last, so that sounds counted by a test start from the table.
  void GoToTheTable(int counter) {
    Open(counter);
    driver.Tap(kThumb);
    StandOff(0.9f);
    driver.Until("ArrestButton");
    driver.Wait(0.5f);
    calls.Forget();
  }

  int Counter() const { return Saved("DetectionDogLevelCounter").Int(); }
  static int Bars() {
    return std::ranges::count_if(Search().settings.distImages,
                                 [](const Handle<Node>& bar) { return bar->IsActive(); });
  }
  static bool RadioSays(RadioFeedback feedback) {
    // The bubble is recognised by its colour alone, so two kinds of feedback sharing a colour
    // could not be told apart here.
    const PoliceRadioFeedback& radio = *GameManager::instance->policeRadio;
    return radio.bubbleTelsizBack->color == radio.kinds.at(static_cast<int>(feedback)).color;
  }
  // Looked up afresh on each call, so a test that replays the level reads the controller that the
  // scene holds now.
  static DetectionDogController& Search() { return *Scenes::Find<DetectionDogController>(); }

  Driver& driver = Launch("Level_DogDetection");
};

TEST_F(SnifferDogTest, TheBotWinsEveryVariantInTurnAndTheCounterGoesBackToZero) {
  // The lambda gives the counter expected after that many wins: it equals the number won until the
  // last variant, where kVariantCount % kVariantCount is 0.
  ExpectWinsInTurn(kVariantCount, "DetectionDogLevelCounter", [](int won) { return won % kVariantCount; });
}

TEST_F(SnifferDogTest, ALossAdvancesTheCounterSoAReplayBringsTheNextSuspect) {
  // Starts at the last variant, so the first loss wraps the counter from 6 to 0 and the replay
  // brings variant 0, the granny. The second loss then moves it to 1.
  Open(6);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Counter(), 0);
  EXPECT_NE(GameManager::instance->failPanel->newTitle->Text(), "");

  driver.Tap("ReplayButton");
  driver.Until("Joystick");
  EXPECT_EQ(Search().settings.Guilty->name, "granny");
  driver.Play(Goal::Lose);
  driver.Home();
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(Saved("XP").Int(), 0);
}

TEST_F(SnifferDogTest, TheSensorWaitsForTheFirstTouchAndThenFollowsTheDistance) {
  Open(5);
  // 7 lies between the 4.9 and 9.9 of the bands below, so the silence that follows is due to the
  // missing touch and not to the distance.
  StandOff(7);
  driver.Wait(1);
  // Neither count can be negative, so a sum of 0 shows that both are 0.
  EXPECT_EQ(Bars() + Heard("SegvayBip"), 0);
  EXPECT_TRUE(Search().settings.UIController->settings.TutorialPanel->IsActive());
  driver.Tap(kThumb);
  driver.Wait(0.1f);
  EXPECT_FALSE(Search().settings.UIController->settings.TutorialPanel->IsActive());

  // The order of the bands matters: 4.9 expects the 2 bars left by 19.9 just before it. Placed
  // after 9.9 it would find 3.
  struct Band {
    float distance;
    // The counts stand for a pace: 10 beeps in 12 s is one in 1.2 s, 12 is one a second and 15 is
    // one in 0.8 s.
    int bars, beepsIn12Seconds;
  };
  // Close up the bars stay as they were, however many that is.
  for (const Band band : {Band{30.1f, 0, 0}, {29.9f, 1, 10}, {19.9f, 2, 12}, {4.9f, 2, 0}, {9.9f, 3, 15}}) {
    SCOPED_TRACE(band.distance);
    StandOff(band.distance);
    // Longer than the slowest interval of 1.2 s, so the change of band has taken effect before the
    // counting starts.
    driver.Wait(1.3f);
    calls.Forget();
    driver.Wait(12);
    EXPECT_EQ(Bars(), band.bars);
    EXPECT_EQ(Search().settings.distCanvas->IsActive(), band.bars > 0);
    // The 12 s may begin anywhere between two beeps, which can shift the count by one. Where no
    // beep is expected, none is tolerated.
    EXPECT_NEAR(Heard("SegvayBip"), band.beepsIn12Seconds, band.beepsIn12Seconds ? 1 : 0);
  }
}

TEST_F(SnifferDogTest, TheScooterSlidesAlongWhatIsInItsWayAndNeverGetsIntoIt) {
  Open(3);
  const Node& scooter = *Search().settings.segvay;
  const WalkableArea& floor = Search().settings.walkable;
  driver.Down(kThumb);
  driver.Move(kThumb + Vec2(8, 8));
  driver.Wait(0.5f);
  EXPECT_EQ(scooter.Position(), Vec3()) << "a tilt this slight is no order";

  // Pulls right and back until the scooter rests in a corner. Having met one edge it must still
  // slide along it to get there. The bounds are flat, so their y is compared with the world's z.
  driver.Move(kThumb + Vec2(100, -100));
  driver.Wait(6);
  EXPECT_LT(Distance(scooter.Position(), Vec3(floor.bounds.max.x, 0, floor.bounds.min.y)), 0.01f);

  // The fixed seed repeats the same course on each run.
  RandomSource whim(3);
  for (int leg = 0; leg < 30 && Search().IsSearching(); ++leg) {
    // The 0.25 shifts the drags forward: their y runs from -112.5 to 187.5, so the scooter wanders
    // up the floor instead of circling. It may reach the suspect, which is why the loop also ends
    // with the search.
    driver.Move(kThumb + (whim.InsideUnitCircle() + Vec2(0, 0.25f)) * 150.0f);
    for (int frame = 0; frame < 50; ++frame) {
      const Vec3 before = scooter.Position();
      driver.Frame();
      // Bounds the step of a single frame, so a jump from one allowed spot to another fails even
      // though both ends lie on the floor.
      ASSERT_LT(Distance(scooter.Position(), before), 0.2f);
      ASSERT_TRUE(floor.Contains(scooter.Position())) << leg;
    }
  }
}

TEST_F(SnifferDogTest, ArrestingTheInnocentIsToldOffAtOnceAndAgainWithTheLoss) {
  GoToTheTable(1);
  EXPECT_FALSE(CanTouch("Joystick"));
  // The point is taken once, because the second tap must land on the same spot whether or not the
  // button can still be touched.
  const Vec2 button = AimAt("ArrestButton").point;
  driver.Tap(button);
  driver.Tap(button);
  driver.Wait(1.7f);
  EXPECT_TRUE(RadioSays(RadioFeedback::Negative));
  EXPECT_EQ(Heard("Telsiz"), 1);
  EXPECT_EQ(Counter(), 1);
  // The scolding has been heard by 1.7 s with the counter still at 1. By 2.1 s the loss has
  // sounded too and moved it to 2, where it stays, so the double tap counted once.
  driver.Wait(0.4f);
  EXPECT_EQ(Heard("Telsiz"), 2);
  EXPECT_EQ(Counter(), 2);
  driver.Wait(3.5f);
  EXPECT_FALSE(CanTouch("ReplayButton"));
  driver.Until("ReplayButton", 3);
  EXPECT_EQ(Counter(), 2);
}

TEST_F(SnifferDogTest, TheConcourseIsNotDrawnBehindTheWallOfTheCustomsRoom) {
  GoToTheTable(0);
  // The count covers the whole picture, so detail added to the customs room uses up the same
  // allowance.
  EXPECT_LT(driver.Measure().triangles, 30'000);
}

// Adds the timing and framing of the arrest animations. Both helpers hook a listener to `struck`
// that raises the shared blows_, which is not reset between them, so a test calls one of them,
// once.
class TakeDownTest : public SnifferDogTest {
 protected:
  static ArrestAnimationController& TakeDowns() { return *Scenes::Find<ArrestAnimationController>(); }
  static Figure& Suspect() { return Search().settings.Guilty->Require<Figure>(); }

  /// Runs until the blow, which `limb` of the officer must land in view.
  void ExpectBlow(float seconds, TakeDownMove move, Bone limb, Bone target) {
    TakeDowns().struck.Add([this] { ++blows_; });
    driver.Tap("ArrestButton");
    // The blow may come 0.1 s to either side of the given time: for 1.55 there must be none by
    // 1.45 and one by 1.65.
    driver.Wait(seconds - 0.1f);
    EXPECT_EQ(blows_, 0);
    ASSERT_TRUE(driver.WaitFor([this] { return blows_ > 0; }, 0.2f));
    const Figure& officer = TakeDowns().OfficersOf(move).at(0)->Require<Figure>();
    EXPECT_TRUE(officer.IsRunning());
    EXPECT_LT(Distance(officer.BoneNode(limb).Position(), Suspect().BoneNode(target).Position()), 0.4f);
    for (const Figure* each : {&officer, &std::as_const(Suspect())})
      EXPECT_TRUE(Camera::Main()->Sees(each->BoneNode(Bone::Head).Position()));
    EXPECT_EQ(Suspect().GetNode().Find<Rig>()->weight, 1);
  }

  /// From the blow until the officer has gone, his head, hips and feet are in the picture on every frame,
  /// as is the suspect's head.
  void ExpectInViewToTheEnd(TakeDownMove move) {
    TakeDowns().struck.Add([this] { ++blows_; });
    driver.Tap("ArrestButton");
    ASSERT_TRUE(driver.WaitFor([this] { return blows_ > 0; }, 4));
    const Node& officer = *TakeDowns().OfficersOf(move).at(0);
    int frames = 0, unseen = 0;
    // The officer's going ends the loop, and 300 frames bound it. The check for more than 20
    // frames afterwards keeps an officer who vanishes at once from passing unseen.
    for (; officer.IsActive() && frames < 300; ++frames) {
      const Figure& figure = officer.Require<Figure>();
      const bool seen = std::ranges::all_of(
          std::array{Bone::Head, Bone::Hips, Bone::LeftFoot, Bone::RightFoot},
          [&figure](Bone bone) { return Camera::Main()->Sees(figure.BoneNode(bone).Position()); });
      // Counts frames, not body parts: a frame that loses both the officer and the suspect adds 1.
      unseen += !seen || !Camera::Main()->Sees(Suspect().BoneNode(Bone::Head).Position());
      driver.Frame();
    }
    EXPECT_GT(frames, 20);
    EXPECT_EQ(unseen, 0) << "of " << frames << " frames";
  }

 private:
  int blows_ = 0;
};

TEST_F(TakeDownTest, TheKickLandsInViewAndLeavesTheSuspectOnTheFloor) {
  GoToTheTable(0);
  ExpectBlow(1.55f, TakeDownMove::FlyingKick, Bone::RightFoot, Bone::Spine2);
  EXPECT_EQ(Heard("Arrest2"), 1);
  EXPECT_TRUE(RadioSays(RadioFeedback::Positive));
  // ExpectBlow returns at the blow, so this time runs from there. The officer is then inactive but
  // still listed, while the suspect stays, with the hips near the floor.
  driver.Wait(1.5f);
  EXPECT_FALSE(TakeDowns().OfficersOf(TakeDownMove::FlyingKick).at(0)->IsActive());
  EXPECT_TRUE(Suspect().IsRunning());
  EXPECT_LT(Suspect().BoneNode(Bone::Hips).Position().y, 0.3f);
}

TEST_F(TakeDownTest, TheKneeLandsInViewAndCanTakeTheSuspectAwayWithIt) {
  GoToTheTable(4);
  // Set before ExpectBlow taps the arrest button, so the option is in place when the take-down
  // begins. The suspect then goes between 1.2 and 1.4 s after the blow.
  TakeDowns().settings.options.hidesPassenger = true;
  ExpectBlow(2.42f, TakeDownMove::FlyingKnee, Bone::RightLeg, Bone::Head);
  EXPECT_EQ(Heard("Arrest1"), 1);
  driver.Wait(1.2f);
  EXPECT_TRUE(Suspect().IsRunning());
  driver.Wait(0.2f);
  EXPECT_FALSE(Suspect().IsRunning());
}

// The kick's officer rolls away past the suspect, and the knee's lands beyond her.
TEST_F(TakeDownTest, TheKickStaysInViewUntilTheOfficerGoes) {
  GoToTheTable(0);
  ExpectInViewToTheEnd(TakeDownMove::FlyingKick);
}

TEST_F(TakeDownTest, TheKneeStaysInViewUntilTheOfficerGoes) {
  GoToTheTable(4);
  ExpectInViewToTheEnd(TakeDownMove::FlyingKnee);
}

TEST_F(TakeDownTest, TheTripleJumpBringsThreeOfficersAndClearsThemAway) {
  GoToTheTable(0);
  // Counts the figures under the take-downs' own node anew at each call, so it follows officers as
  // they come and go.
  const auto officers = [] { return TakeDowns().GetNode().FindAll<Figure>().size(); };
  // Called directly, not through the arrest button, so this move does not depend on which one the
  // variant would use.
  TakeDowns().ArrestAnimation_TripleJump(Suspect().BodyAnimator());
  driver.Wait(2.1f);
  EXPECT_EQ(officers(), 3u);
  EXPECT_LT(Distance(TakeDowns().OfficersOf(TakeDownMove::TripleJump).at(2)->Position(),
                     Search().settings.Guilty->Position()),
            0.1f);
  driver.Wait(1.2f);
  EXPECT_EQ(officers(), 0u);
  for (const char* cue : {"Attack1", "Attack2", "Attack3", "MaleNo"}) EXPECT_EQ(Heard(cue), 1) << cue;
}

}  // namespace
}  // namespace kestrow::playtest
