#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/border/plane_park/park_controller_man.h"
#include "minigames/border/plane_park/parking_level_controller.h"
#include "minigames/border/plane_park/parking_level_ui.h"
#include "minigames/border/plane_park/parking_plane_controller.h"
#include "minigames/border/plane_park/parking_records.h"
#include "minigames/border/plane_park/parking_tags.h"
#include "play/plane_park_bot.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace PlanePark;

class PlaneParkTest : public PlayFixture {
 protected:
  PlaneParkTest() { driver.Service("ads", R"({"auto": "finish"})"); }
  ~PlaneParkTest() override { planeParkLoss = ParkingLoss::Bumps; }

  void Open(int layout) {
    driver.Set("ParkLevelCounter", std::to_string(layout));
    AwaitReady();
  }
  /// Until a plane is ready to roll; one that has ended may stay loaded for a while.
  void AwaitReady() {
    AwaitLevelUp([] {
      const ParkingPlaneController* plane = Scenes::Find<ParkingPlaneController>();
      return plane != nullptr && !plane->state().win;
    });
    driver.Wait(0.5f);
  }
  /// From the end panel, through home, to Play for that layout; the bot's play declines what Play may offer.
  void PlayAgain(int layout) {
    driver.Home();
    driver.Set("ParkLevelCounter", std::to_string(layout));
    driver.Tap("PlayButton");
  }

  int Counter() const { return Saved("ParkLevelCounter").Int(); }
  static ParkingPlaneController& Plane() { return *Scenes::Find<ParkingPlaneController>(); }
  static ParkingLevelUI& Ui() { return *Scenes::Find<ParkingLevelUI>(); }
  static const ParkingPlaneController::State& State() { return Plane().state(); }
  static std::string MarshalState() {
    return std::string(Scenes::Find<ParkControllerMan>()->Active()->CurrentState());
  }

  /// The shown layout's things of that tag, or its pad of that name.
  static Node& Layout() {
    for (const Handle<Node>& layout : Scenes::Find<ParkingLevelController>()->settings.levels) {
      if (layout->IsActiveSelf()) return *layout;
    }
    throw std::logic_error("no layout is shown");
  }
  static std::vector<Node*> Tagged(std::string_view tag) {
    std::vector<Node*> found;
    for (Collider* collider : Layout().FindAll<Collider>()) {
      if (collider->HasTag(tag)) found.push_back(&collider->GetNode());
    }
    return found;
  }
  /// Puts it where the plane stands, for the next physics step to find.
  static void OntoThePlane(Node& thing) { thing.SetPosition(Plane().GetNode().Position()); }
  static void PlaneOnto(std::string_view pad) {
    Plane().GetNode().SetPosition(Layout().Named(pad).Position() + Vec3(0, 0, 1.5f));
  }

  /// The slider's knob at that value, on the screen.
  static Vec2 SliderAt(float value) {
    const Slider& slider = *Ui().settings.slider;
    const Rect travel = RectOf(*slider.knob->GetNode().Parent()).ScreenRect();
    return {Lerp(travel.min.x, travel.max.x, InverseLerp(slider.Min(), slider.Max(), value)),
            travel.Center().y};
  }

  const ParkingRecords records = LoadParkingRecords();
  Driver& driver = Launch("Level_PlanePark");
};

TEST(PlaneParkRecords, EachLayoutLeadsFromItsStartOverItsPadsTowardsTheMarshal) {
  const ParkingRecords records = LoadParkingRecords();
  EXPECT_THAT(records.layouts.size(), AllOf(testing::Ge(4u), testing::Le(6u)));
  for (const ParkingLayout& layout : records.layouts) {
    float z = layout.start.position.z;
    for (const StandArea& area : layout.areas) {
      EXPECT_LT(area.spot.position.z, z) << "each pad lies nearer the stand than the last";
      z = area.spot.position.z;
    }
    EXPECT_FALSE(layout.people.empty()) << "a layout can be lost by a person";
    EXPECT_FALSE(layout.obstacles.empty());
  }
}

TEST_F(PlaneParkTest, TheBotParksOnEveryLayoutInTurnAndTheFirstComesRoundAgain) {
  ExpectWinsInTurn(std::ssize(records.layouts) + 1, "ParkLevelCounter");
}

TEST_F(PlaneParkTest, ANegativeCounterInTheSaveStandsOnTheLastLayoutAndPlays) {
  Open(-1);
  EXPECT_EQ(Scenes::Find<ParkingLevelController>()->LayoutIndex(), std::ssize(records.layouts) - 1);
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Counter(), 0);
}

// Neither a fourth bump nor a person moves the layout on, even when the player continues; the fail panel
// shows the parking's headline either way.
TEST_F(PlaneParkTest, EveryLayoutIsLostByAFourthBumpAndByAPersonAndComesBackAsItWas) {
  Open(0);
  for (int layout = 0; layout < std::ssize(records.layouts); ++layout) {
    for (const ParkingLoss loss : {ParkingLoss::Bumps, ParkingLoss::Person}) {
      SCOPED_TRACE(fmt::format("layout {}, {}", layout, loss == ParkingLoss::Bumps ? "bumps" : "person"));
      planeParkLoss = loss;
      calls.Forget();
      driver.Play(Goal::Lose);
      EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
      EXPECT_EQ(Counter(), layout);
      EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Parking));
      if (loss == ParkingLoss::Bumps) {
        EXPECT_EQ(Heard("CarCrash2"), ParkingPlaneController::kForgivenBumps);
      }
      driver.Tap("ContinueButton");
      PlayAgain(loss == ParkingLoss::Person ? layout + 1 : layout);
    }
  }
  EXPECT_EQ(Saved("XP").Int(), 0);
}

TEST_F(PlaneParkTest, ThePadsCountInAnyOrderAndNothingTouchedAfterTheEndCountsAgain) {
  Open(2);
  EXPECT_TRUE(Plane().Model().IsActiveSelf());
  EXPECT_EQ(Plane().Model().name, "PlaneModel2") << "the counter picks the plane as well as the layout";
  for (const std::string_view pad : {"ParkArea3", "ParkArea1"}) {
    PlaneOnto(pad);
    driver.Wait(0.1f);
  }
  EXPECT_TRUE(State().p1 && State().p3);
  EXPECT_FALSE(State().win) << "two pads of three";
  calls.Forget();
  PlaneOnto("ParkArea2");
  driver.Wait(0.1f);
  EXPECT_TRUE(State().win);
  EXPECT_EQ(Counter(), 3);
  EXPECT_EQ(MarshalState(), "Win");
  // A person and an obstacle stray into the stopped plane, in the same step.
  OntoThePlane(*Tagged(kPersonTag).front());
  OntoThePlane(*Tagged(kObstacleTag).front());
  driver.Wait(0.5f);
  EXPECT_EQ(State().crashCounter, 0);
  EXPECT_EQ(MarshalState(), "Win");
  driver.Until("NextButton", 10);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
}

// Each contact buzzes as its own: a bump as a failure, a person as a failure, the fourth bump as a click,
// a parked plane as a success. The engines hum again every `soundLength` seconds while the level runs, and
// no more once it has closed; a win pays the level's gold and diamonds.
TEST_F(PlaneParkTest, EachContactBuzzesItsOwnWayTheEnginesHumInRepeatsAndAWinPays) {
  const auto haptics = [this](std::string_view kind) {
    const std::vector<std::string> lines = calls.Lines("device");
    return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& line) {
      return line.find("haptic") != std::string::npos && line.find(kind) != std::string::npos;
    }));
  };
  Open(0);
  calls.Forget();
  const float repeat = records.plane.soundLength;
  driver.Wait(2 * repeat + 0.5f);
  EXPECT_EQ(Heard("FlightSound"), 2) << "a hum each " << repeat << " s";
  std::vector<Node*> obstacles = Tagged(kObstacleTag);
  ASSERT_GE(obstacles.size(), 3u);
  for (int bump = 0; bump < ParkingPlaneController::kForgivenBumps; ++bump) {
    OntoThePlane(*obstacles[bump]);
    driver.Wait(ParkingPlaneController::kPushBackSeconds + 0.1f);
  }
  EXPECT_EQ(haptics("failure"), ParkingPlaneController::kForgivenBumps);
  EXPECT_EQ(haptics("light"), 0);
  OntoThePlane(*obstacles[0]);
  driver.Wait(0.1f);
  EXPECT_EQ(haptics("light"), 1) << "the fourth bump clicks";
  driver.Until("ContinueButton", 10);
  driver.Tap("ContinueButton");
  calls.Forget();
  PlayAgain(1);
  AwaitReady();
  OntoThePlane(*Tagged(kPersonTag).front());
  driver.Wait(0.1f);
  EXPECT_EQ(haptics("failure"), 1) << "a person";
  driver.Until("ContinueButton", 10);
  driver.Tap("ContinueButton");
  PlayAgain(2);
  AwaitReady();
  const int gold = Saved("GoldCount").Int(), diamonds = Saved("DiamondCount").Int();
  calls.Forget();
  for (const std::string_view pad : {"ParkArea1", "ParkArea2", "ParkArea3"}) {
    PlaneOnto(pad);
    driver.Wait(0.1f);
  }
  EXPECT_EQ(haptics("success"), 1);
  driver.Until("NextButton", 10);
  driver.Home();
  EXPECT_GT(Saved("SuccessGoldReward").Int(), 0);
  EXPECT_EQ(Saved("GoldCount").Int() - gold, Saved("SuccessGoldReward").Int());
  EXPECT_EQ(Saved("DiamondCount").Int() - diamonds, Saved("SuccessDiamondReward").Int());
  calls.Forget();
  driver.Wait(2 * repeat);
  EXPECT_EQ(Heard("FlightSound"), 0) << "no hum over the home page";
}

TEST_F(PlaneParkTest, TwoPeopleTouchedInOneStepLoseTheLevelOnce) {
  Open(0);
  calls.Forget();
  for (Node* person : Tagged(kPersonTag)) OntoThePlane(*person);
  driver.Wait(0.1f);
  EXPECT_EQ(MarshalState(), "Loss");
  EXPECT_EQ(Heard("MaleScream"), 1) << "the second contact of the step counts for nothing";
  driver.Until("ContinueButton", 10);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Counter(), 0);
}

// Layout 0 has three obstacles of its own; the first is brought to the plane again as the fourth bump.
TEST_F(PlaneParkTest, ThreeBumpsAreForgivenOneInAPushBackIsNotCountedAndTheFourthFails) {
  Open(0);
  std::vector<Node*> obstacles = Tagged(kObstacleTag);
  ASSERT_GE(obstacles.size(), 3u);
  OntoThePlane(*obstacles[0]);
  driver.Wait(0.1f);
  EXPECT_TRUE(State().crash);
  OntoThePlane(*obstacles[1]);
  driver.Wait(0.1f);
  EXPECT_EQ(State().crashCounter, 1) << "during the push-back";
  driver.Wait(ParkingPlaneController::kPushBackSeconds);
  EXPECT_FALSE(State().crash);
  for (const int bumps : {2, 3}) {
    OntoThePlane(*obstacles[bumps == 2 ? 2 : 0]);
    driver.Wait(0.1f);
    EXPECT_EQ(State().crashCounter, bumps);
    driver.Wait(ParkingPlaneController::kPushBackSeconds + 0.1f);
  }
  EXPECT_FALSE(State().win) << "three bumps are forgiven";
  calls.Forget();
  OntoThePlane(*obstacles[1]);
  driver.Wait(0.1f);
  EXPECT_EQ(MarshalState(), "Sad");
  driver.Until("ContinueButton", 10);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
}

// The marshal's wands ease after the slider, so that they never jump, and the "Blend" that they show is where
// they are on the way.
TEST_F(PlaneParkTest, TheMarshalsWandsEaseAfterTheSliderAndBackWithIt) {
  Open(1);
  const ParkControllerMan& marshal = *Scenes::Find<ParkControllerMan>();
  driver.Down(SliderAt(0));
  driver.Move(SliderAt(10));
  ASSERT_TRUE(driver.WaitFor([&marshal] { return marshal.Target() == 10; }, 1));
  EXPECT_LT(marshal.t(), 10) << "on the way";
  EXPECT_FLOAT_EQ(marshal.Active()->GetFloat("Blend"), marshal.t());
  driver.Wait(0.5f);
  EXPECT_FLOAT_EQ(marshal.t(), 10);
  driver.Up();
  driver.Wait(0.5f);
  EXPECT_FLOAT_EQ(marshal.t(), 0) << "back with the slider";
  EXPECT_FLOAT_EQ(marshal.Active()->GetFloat("Blend"), 0);
}

// The heading is -180 less twice the slider's value, and the plane rolls only while the slider is held and
// has changed; once the level is over it stays put, held or not.
TEST_F(PlaneParkTest, ThePlaneRollsOnlyWhileTheSliderIsHeldAtTheHeadingThatItGives) {
  Open(1);
  EXPECT_TRUE(Ui().settings.tutorial->IsActive());
  const Vec3 start = Plane().GetNode().Position();
  driver.Down(SliderAt(0));
  driver.Wait(0.5f);
  EXPECT_FALSE(State().isOn) << "a press that leaves the slider at 0";
  EXPECT_EQ(Plane().GetNode().Position(), start);
  EXPECT_FALSE(Ui().settings.tutorial->IsActive());
  driver.Move(SliderAt(10));
  driver.Wait(1);
  EXPECT_TRUE(State().isOn);
  EXPECT_FLOAT_EQ(State().angleVal, 20);
  EXPECT_NEAR(Plane().GetNode().Euler().y, 160, 0.01f);
  const Vec3 rolled = Plane().GetNode().Position() - start;
  EXPECT_NEAR(Length(rolled), records.plane.speed, 0.2f) << "speed units a second";
  EXPECT_GT(rolled.x, 0);
  driver.Up();
  driver.Wait(0.1f);
  EXPECT_FALSE(State().isOn) << "after the slider's reset to 0 has set it again";
  EXPECT_EQ(Ui().settings.slider->Value(), 0);
  const Vec3 stopped = Plane().GetNode().Position();
  driver.Wait(0.5f);
  EXPECT_EQ(Plane().GetNode().Position(), stopped);
  driver.Wait(1);
  EXPECT_FALSE(Ui().settings.infoPanel->IsActive()) << "after three seconds";

  driver.Down(SliderAt(-5));
  OntoThePlane(*Tagged(kPersonTag).front());
  driver.Wait(0.2f);
  const Vec3 lost = Plane().GetNode().Position();
  driver.Move(SliderAt(5));
  driver.Wait(0.5f);
  EXPECT_EQ(Plane().GetNode().Position(), lost) << "held after the end";
  driver.Up();
}

}  // namespace
}  // namespace kestrow::playtest
