#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/physics/collider.h"
#include "engine/ui/group.h"
#include "minigames/border/pull_over/pull_over_car_controller.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/border/pull_over/pull_over_dizzy_meter.h"
#include "minigames/border/pull_over/pull_over_manager.h"
#include "minigames/border/pull_over/pull_over_ray_controller.h"
#include "minigames/border/pull_over/pull_over_records.h"
#include "minigames/border/pull_over/pull_over_spike.h"
#include "minigames/border/pull_over/pull_over_ui_controller.h"
#include "minigames/border/pull_over/staging/pull_over_scene.h"
#include "minigames/common/arrest/tool_offer.h"
#include "minigames/common/hand_search/hand_drag_search.h"
#include "play/quest_tally.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::PullOver {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Monday's roles, as the records have them.
enum Role { kSoberDriver, kDrunkDriver, kPillsCarrier, kRunner };

/// One stop: who is stopped at what speed, what is done at the window (T ticket, B breath test, S search,
/// L let go, A arrest), and what the shell hears once the verdict has played out. Radio 0 is right, 1 wrong
/// and 2 a warning.
struct Stop {
  const char* name;
  Role role;
  int speed;
  const char* decisions;
  std::vector<std::string> shell;
  int daysOn;   ///< How far the pull-over's own counter moves.
  int day = 0;  ///< Whose roles `role` picks from: Monday's, or Tuesday's for the smoker.
};

/// Tuesday's drugged driver, who smokes at the wheel.
constexpr Role kDruggedSmoker = Role(1);
constexpr int kTuesday = 1;

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }

const Stop kStops[] = {
    {"a slow driver ticketed is innocent",
     kSoberDriver,
     45,
     "T",
     {"radio 1", "headline 6", "fail after 3, main", "radio 1"},
     1},
    {"a drunk let go at once loses as drink",
     kDrunkDriver,
     45,
     "L",
     {"radio 1", "headline 1", "fail after 2, main", "radio 1"},
     1},
    {"a drunk breath-tested and arrested is right, and the next stop begins",
     kDrunkDriver,
     65,
     "BA",
     {"radio 0", "radio 2", "radio 0"},
     1},
    {"a sober driver arrested after the breath test is innocent",
     kSoberDriver,
     65,
     "BA",
     {"radio 0", "radio 2", "headline 6", "fail after 2, main", "radio 1"},
     1},
    {"a carrier searched and let go loses as drugs",
     kPillsCarrier,
     45,
     "SL",
     {"radio 1", "headline 2", "fail after 2, main", "radio 1"},
     1},
    {"a carrier searched and arrested is right", kPillsCarrier, 45, "SA", {"radio 1", "radio 0"}, 1},
    {"a carrier let go at once is let off", kPillsCarrier, 45, "L", {"radio 1", "radio 0"}, 1},
    {"a runner arrested flees, and the chase is offered",
     kRunner,
     45,
     "BA",
     {"radio 1", "radio 2", "radio 0", "chase offer"},
     1},
    {"a second verdict in a stop is refused", kSoberDriver, 45, "LLA", {"radio 1", "radio 0"}, 1},
    {"a drunk let go after the breath test loses as drink",
     kDrunkDriver,
     45,
     "BL",
     {"radio 1", "radio 2", "headline 1", "fail after 2, main", "radio 1"},
     1},
    {"a sober driver let go after the breath test is let off",
     kSoberDriver,
     45,
     "BL",
     {"radio 1", "radio 2", "radio 0"},
     1},
    {"a clean driver searched and let go is let off", kSoberDriver, 45, "SL", {"radio 1", "radio 0"}, 1},
    {"a clean driver searched and arrested is innocent",
     kSoberDriver,
     45,
     "SA",
     {"radio 1", "headline 6", "fail after 2, main", "radio 1"},
     1},
    {"a drugged driver let go at once loses as drugs",
     kDruggedSmoker,
     45,
     "L",
     {"radio 1", "headline 2", "fail after 2, main", "radio 1"},
     1,
     kTuesday},
    {"a drugged driver passes the breath test and is let off",
     kDruggedSmoker,
     45,
     "BL",
     {"radio 1", "radio 2", "radio 0"},
     1,
     kTuesday},
    {"a drugged driver arrested after the breath test is innocent",
     kDruggedSmoker,
     45,
     "BA",
     {"radio 1", "radio 2", "headline 6", "fail after 2, main", "radio 1"},
     1,
     kTuesday},
    {"a runner searched and arrested flees at once, and the chase is offered",
     kRunner,
     45,
     "SA",
     {"radio 1", "radio 0", "chase offer"},
     1},
};

class PullOverStage : public PlatformFixture {
 protected:
  PullOverStage() { ILevelDoor::current = door; }

  void Open() {
    BuildPullOverScene(root.GetScene());
    level = root.GetScene().Top().Find<PullOverManager>(Among::All);
    level->OnLevelInit();
    RunSeconds(0.1f);
  }
  /// Holds the beam on the car a frame at a time, as the radar does, until its badge has filled.
  void ReadSpeed(PullOverCar& car) {
    for (int frame = 0; frame < kFramesPerSecond && !car.CanBePulled(); ++frame) {
      car.settings.indicator->OnInSightCar();
      RunFrames(1);
    }
    ASSERT_TRUE(car.CanBePulled());
  }
  /// Puts the role behind the wheel of a car on the road, reads its speed, and pulls it over.
  PullOverCar& PullOver(Role role, int speed) {
    RunSeconds(2.5f);
    PullOverCar& car = *level->settings.carController->ActiveCars().front();
    car.SetDriver(level->settings.roleController->Pool().at(role));
    car.SetIndicator(speed);
    ReadSpeed(car);
    level->SetDriver(&car);
    level->OnPullOverButtonPressed();
    RunSeconds(2.2f + level->settings.talkingBubbleDelayTimings[2] +
               level->settings.talkingBubbleDelayTimings[3]);
    return car;
  }
  void Decide(char decision) {
    switch (decision) {
      case 'T':
        level->FineTicket();
        level->SlipToDriver();
        return RunSeconds(4);
      case 'B': level->AlcoholMeter(); return RunSeconds(6);
      case 'S': level->WeedSearch(); return RunSeconds(3);
      case 'L':
        switch (level->GetCurrentProcedure()) {
          case CurrentProcedure::None: level->LetGo_PhraseOne(); break;
          case CurrentProcedure::DizzyMeter: level->LetGo_DizzyMeter(); break;
          case CurrentProcedure::HandSearching: level->LetGo_BodySearch(); break;
        }
        return RunSeconds(2);
      case 'A':
        if (level->GetCurrentProcedure() == CurrentProcedure::HandSearching) {
          level->ArrestDangerousItemHolder();
        } else {
          level->ArrestDriverAlcohol();
        }
        return RunSeconds(3);
    }
  }
  /// Drags the gloves from where they start onto what the stopped driver hides, as the finger does, and holds
  /// them there until the bar has filled.
  void DragTheGlovesOntoWhatHeHides() {
    const HandSearch::HandDragSearch& hands = *level->settings.dragSearch;
    const Node& space = *hands.settings.dragMovementData.dragObject->Parent();
    const Vec3 from = hands.settings.dragMovementData.dragObject->LocalPosition();
    const Vec3 goal = space.ToLocal(level->StoppedCharacter()->Weapon().Position());
    const Vec2 press{540, 900};
    Press(press);
    MoveTo(press +
           Vec2(goal.z - from.z, goal.y - from.y) * hands.settings.dragMovementData.interpolationDivider);
    RunSeconds(0.5f);
    EXPECT_TRUE(hands.IsDetected());
    RunSeconds(1.5f);
    Release();
  }
  /// Taps the middle of that button of that panel of the HUD, as a finger does, if it is on the screen.
  void TapButton(std::string_view panel, std::string_view button) {
    Node& found = root.GetScene().Top().Named(panel).Named(button);
    Tap(found.Require<RectTransform>().ScreenRect().Center());
  }
  /// On the screen and answering taps; a panel that has been told to go may still be shrinking away.
  bool IsShown(std::string_view panel) {
    Node& found = root.GetScene().Top().Named(panel).Named("Buttons");
    return found.IsActive() && found.Require<Group>().interactable;
  }
  std::vector<std::string> Heard() const {
    std::vector<std::string> heard = door.calls;
    std::erase_if(heard, [](const std::string& call) { return call == "click" || call == "wanted"; });
    return heard;
  }

  FakeDoor& door = root.Add<FakeDoor>();
  PullOverManager* level = nullptr;
};

class PullOverRules : public PullOverStage, public testing::WithParamInterface<Stop> {};

TEST_P(PullOverRules, EachVerdictIsRightOrWrongByTheDriversTraits) {
  const Stop& stop = GetParam();
  DataModel::PullOverLevel = stop.day;
  Open();
  const PullOverCar& car = PullOver(stop.role, stop.speed);
  for (const char decision : std::string_view(stop.decisions)) Decide(decision);
  EXPECT_THAT(Heard(), ElementsAreArray(stop.shell));
  EXPECT_EQ(DataModel::PullOverLevel, stop.day + stop.daysOn);
  if (stop.role == kRunner) {
    EXPECT_EQ(DataModel::ChaseCarIndex, car.settings.carValue);
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, PullOverRules, testing::ValuesIn(kStops));

/// A breath test: who blows, and the state and word that the breathalyser ends on.
struct Blow {
  Role role;
  int day;
  const char* state;
  int word;
};

void PrintTo(const Blow& blow, std::ostream* out) { *out << "role " << blow.role << " on day " << blow.day; }

class PullOverBreathTest : public PullOverStage, public testing::WithParamInterface<Blow> {};

// The breathalyser turns red and reads its drunk word only for a drunk: a drugged driver blows green.
TEST_P(PullOverBreathTest, TheBreathalyserShowsRedAndItsWordOnlyForADrunk) {
  DataModel::PullOverLevel = GetParam().day;
  Open();
  PullOver(GetParam().role, 45);
  Decide('B');
  RunSeconds(1.2f);  // Past the change of colour, to the steady state.
  const BreathalyserParts& meter = level->settings.dizzyMeterController->meter.parts;
  EXPECT_EQ(std::string(meter.dizzyMeterAnimator->CurrentState()), GetParam().state);
  EXPECT_EQ(meter.dizzMeterText->Text(), Localizator::Localize(GetParam().word));
}

INSTANTIATE_TEST_SUITE_P(Blows, PullOverBreathTest,
                         testing::Values(Blow{kDrunkDriver, 0, "Red", 289},
                                         Blow{kSoberDriver, 0, "Green", 290},
                                         Blow{kDruggedSmoker, kTuesday, "Green", 290}));

// The first stop's points are not carried over: a speeder ticketed and let off earns 1.5 in each stop, and
// the second stop's alone are paid. Each stop moves the day on, the second's pool is the main level's day.
TEST_F(PullOverRules, TwoStopsWinWithTheSecondStopsPointsAndMoveTheDayOnTwice) {
  DataModel::CurrentLevel = 3;
  Open();
  PullOver(kSoberDriver, 72);
  Decide('T');
  Decide('L');
  EXPECT_EQ(level->playedCount(), 1);
  EXPECT_THAT(Heard(), ElementsAre("radio 0", "radio 0", "radio 0"));
  RunSeconds(1.5f);
  EXPECT_EQ(level->settings.roleController->CurrentDay(), 3)
      << "the second stop draws from the main level's day";
  EXPECT_FLOAT_EQ(level->playerCurrentPoint(), 0);
  door.calls.clear();
  level->settings.roleController->ResetController(0, true);
  PullOver(kDrunkDriver, 85);
  Decide('T');
  Decide('B');
  Decide('A');
  EXPECT_THAT(Heard(), ElementsAre("radio 0", "radio 0", "radio 2", "success 1 after 2", "radio 0"))
      << "an arrest sets the points to 1, whatever came before";
  EXPECT_EQ(DataModel::PullOverLevel, 2);
}

TEST_F(PullOverRules, ASpeederTicketedAndLetGoAtOnceEarnsOneAndAHalf) {
  Open();
  PullOver(kSoberDriver, 72);
  Decide('T');
  Decide('L');
  ASSERT_EQ(level->playedCount(), 1) << "the first stop is won";
  RunSeconds(1.5f);
  door.calls.clear();
  level->settings.roleController->ResetController(0, true);
  PullOver(kSoberDriver, 81);
  Decide('T');
  Decide('L');
  EXPECT_THAT(Heard(), ElementsAre("radio 0", "radio 0", "success 1.5 after 2", "radio 0"));
}

TEST_F(PullOverRules, EveryCarOnAPassIsStoppedEvenOneThatNoLaneRemembers) {
  Open();
  RunSeconds(3);
  PullOverCarController& road = *level->settings.carController;
  // A third car on the road, as after an overtake: the lanes remember only the last two sent.
  road.DeQueueCarFromQueue();
  RunSeconds(2.5f);
  ASSERT_EQ(road.ActiveCars().size(), 3u);
  road.StopActiveCars();
  for (PullOverCar* car : road.ActiveCars()) EXPECT_TRUE(car->IsSpikeOn());
  road.ActivateCars();
  road.StopAllCars();
  EXPECT_TRUE(road.ActiveCars().empty());
}

/// The road with one car on it, and the radar's aim steered as a finger would leave it.
class PullOverRadar : public PullOverStage {
 protected:
  PullOverRadar() {
    Open();
    level->CloseTutorialHand();
    Road().StopAllCars();  // Nothing else is sent: this car is alone on the road.
    RunSeconds(1.5f);      // The radar reads the finger from now on.
  }

  PullOverCarController& Road() { return *level->settings.carController; }
  PullOverRayController& Radar() { return *level->settings.rayController; }
  /// Sends a car of the pool down the first lane, and waits until it has popped in and sets off.
  PullOverCar& Send(int speed) {
    PullOverCar& car = *Road().Pool().front();
    car.GetNode().SetActive(true);
    car.ActivateCar(Road().settings.carStartPositions[0], Road().settings.carEndPositions[0], speed,
                    level->settings.roleController->Pool().front());
    for (int frame = 0; frame < 4 * kFramesPerSecond && car.GetNode().LocalScale().x < 1; ++frame)
      RunFrames(1);
    return car;
  }
  /// Holds the aim on `on` (or on `at`, or up in the empty sky) for so many frames, the beam following.
  void Aim(int frames, PullOverCar* on, std::optional<Vec3> at = std::nullopt) {
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 target = on ? on->GetNode().Position() + Vec3(0, 0.8f, 0) : at.value_or(kSky);
      Radar().settings.moveCube->SetPosition(target);
      RunFrames(1);
    }
  }
  /// Seconds from now until the car leaves the road, with the beam on it or not; `frozen` of them stood
  /// still for a spike's ad.
  float SecondsToTheEnd(PullOverCar& car, bool watched, float frozen = 0) {
    int frames = 0;
    if (frozen > 0) {
      Road().StopActiveCars();
      const Vec3 at = car.GetNode().Position();
      frames += RoundToInt(frozen * kFramesPerSecond);
      Aim(RoundToInt(frozen * kFramesPerSecond), watched ? &car : nullptr);
      EXPECT_EQ(car.GetNode().Position(), at) << "a frozen car stands where it is";
      Road().ActivateCars();
    }
    for (; car.IsCarActive() && frames < 40 * kFramesPerSecond; ++frames) Aim(1, watched ? &car : nullptr);
    return static_cast<float>(frames) / kFramesPerSecond;
  }

  static constexpr Vec3 kSky{0, 60, 40};
};

/// A speed and what its badge shows: green below 60, yellow from 60, red from 80; fined from 60.
struct Badge {
  int speed;
  Color color;
  bool fined;
};

TEST_F(PullOverRadar, TheBadgeIsYellowFromSixtyAndRedFromEightyAndAFineIsRightFromSixty) {
  PullOverCar& car = *Road().Pool().front();
  const Color green{0, 1, 0, 1}, yellow{1, 235 / 255.0f, 4 / 255.0f, 1}, red{1, 0, 0, 1};
  for (const Badge badge :
       {Badge{59, green, false}, Badge{60, yellow, true}, Badge{79, yellow, true}, Badge{80, red, true}}) {
    SCOPED_TRACE(badge.speed);
    car.SetIndicator(badge.speed);
    EXPECT_EQ(car.ShouldBeFined(), badge.fined);
    EXPECT_EQ(car.settings.indicator->settings.speedImage->color, badge.color);
    EXPECT_EQ(car.settings.indicator->settings.speedText->Text(), std::to_string(badge.speed));
    EXPECT_FALSE(car.settings.indicator->settings.speedText->GetNode().IsActiveSelf())
        << "hidden until the beam reads it";
  }
}

/// A pass: its speed, whether the beam stays on the car, how long it stands frozen, and the seconds it
/// takes. The road is 550 at the speed, never under 8.5; unwatched a pass takes 0.8 of that.
struct Pass {
  int speed;
  bool watched;
  float frozen;
  float seconds;
};

void PrintTo(const Pass& pass, std::ostream* out) {
  *out << pass.speed << (pass.watched ? " watched" : "") << ", frozen " << pass.frozen;
}

class PullOverPass : public PullOverRadar, public testing::WithParamInterface<Pass> {};

TEST_P(PullOverPass, ACarTakesFiveHundredAndFiftyOverItsSpeedNeverUnderEightAndAHalf) {
  const Pass pass = GetParam();
  PullOverCar& car = Send(pass.speed);
  EXPECT_NEAR(SecondsToTheEnd(car, pass.watched, pass.frozen), pass.seconds, 0.05f);
  EXPECT_FALSE(car.IsCarActive());
}

INSTANTIATE_TEST_SUITE_P(Passes, PullOverPass,
                         testing::Values(Pass{40, false, 0, 0.8f * 13.75f}, Pass{70, false, 0, 0.8f * 8.5f},
                                         Pass{100, false, 0, 0.8f * 8.5f},
                                         Pass{70, false, 2, 2 + 0.8f * 8.5f}));

// The beam reads a car's speed in two thirds of a second of its own. It keeps what it has read while it
// looks away, and forgets it when the car leaves the road. The car is selected while the beam is on it; a
// beam on scenery keeps it selected, and only one that meets nothing lets it go.
TEST_F(PullOverRadar, TheBeamReadsASpeedInTwoThirdsOfASecondAndOnlyEmptySkyLetsTheCarGo) {
  PullOverCar& car = Send(40);
  const int frames = kFramesPerSecond;
  // Until it comes within the beam's reach.
  const Vec3 radar = Radar().settings.radarObject->Position();
  while (car.IsCarActive() && Distance(car.GetNode().Position(), radar) > 60) RunFrames(1);
  const auto travelled = [&](int over, PullOverCar* beamOn) {
    const Vec3 from = car.GetNode().Position();
    Aim(over, beamOn);
    return Distance(from, car.GetNode().Position());
  };
  const float unwatched = travelled(frames / 4, nullptr);
  const float watched = travelled(frames / 4, &car);
  EXPECT_NEAR(watched / unwatched, 0.8f / 1.33f, 0.03f) << "the beam slows it";
  Aim(frames * 3 / 20, &car);
  EXPECT_EQ(level->GetCurrentDriver(), &car);
  EXPECT_TRUE(car.settings.vehicle->Renderer().outline.shown);
  EXPECT_FALSE(car.CanBePulled());
  Aim(frames / 2, nullptr);
  EXPECT_EQ(level->GetCurrentDriver(), nullptr);
  EXPECT_FALSE(car.settings.vehicle->Renderer().outline.shown);
  EXPECT_NEAR(car.settings.indicator->CountDown(), 0.6f, 0.03f) << "what was read is kept";
  Aim(frames / 3, &car);
  EXPECT_TRUE(car.CanBePulled()) << "0.6 and a third of a second's 0.5 fill it";
  EXPECT_TRUE(car.settings.indicator->settings.speedText->GetNode().IsActive());

  // A post between the radar and the sky, which the beam meets before it gets there.
  Node& post = root.AddChild("Post", {.position = radar + Normalized(kSky - radar) * 10.0f});
  post.Add<BoxCollider>(Vec3(2));
  Aim(10, nullptr);
  EXPECT_EQ(level->GetCurrentDriver(), &car) << "scenery keeps the car selected";
  post.SetActive(false);
  Aim(10, nullptr);
  EXPECT_EQ(level->GetCurrentDriver(), nullptr);

  SecondsToTheEnd(car, false);
  EXPECT_FALSE(car.CanBePulled()) << "a car that left the road is read afresh";
  EXPECT_EQ(car.settings.indicator->CountDown(), 0);
}

// The radar reads no finger for 1.5 s after it comes up; then a drag steers the aim, a screen unit to
// 1/90 of a unit the other way, and a finger held still lets it creep on the way it was going.
TEST_F(PullOverRadar, TheRadarWaitsASecondAndAHalfThenFollowsTheFingerAndCreepsOnUnderAStillOne) {
  Radar().StartAiming();  // As at the start of a stop.
  const Vec3 before = Radar().AimTarget();
  const Vec2 press{540, 1400};
  RunSeconds(1.2f);
  Press(press);
  MoveTo(press + Vec2(90, 0));
  RunFrames(3);
  EXPECT_EQ(Radar().AimTarget(), before) << "locked";
  Release();
  RunSeconds(0.4f);
  Press(press);
  MoveTo(press + Vec2(90, 45));
  const Vec3 moved = Radar().AimTarget();
  EXPECT_NEAR(moved.x - before.x, 1, 0.01f);
  EXPECT_NEAR(moved.y - before.y, 0.5f, 0.01f);
  RunSeconds(2);
  const Vec3 crept = Radar().AimTarget() - moved;
  EXPECT_GT(crept.x, 0.15f) << "on to the right";
  EXPECT_GT(crept.y, 0.15f) << "and on up";
  EXPECT_LT(crept.x, 0.45f);
  Release();
}

TEST(PullOverRoles, ADrawFromAPoolWithNoWeightLeftGivesARoleAndNotNonsense) {
  RoleDistributor roles;
  DayDrivers& day = roles.dayDrivers.emplace_back();
  for (const int weight : {2, 0, 3}) day.drivers.emplace_back(DriverData{.weight = weight});
  roles.ResetController(0, false);
  EXPECT_EQ(roles.TotalWeight(), 5);
  for (Driver& driver : day.drivers) driver.SetIsSelectedPreviously(true);
  roles.ResetController(0, true);
  EXPECT_EQ(roles.TotalWeight(), 0);
  EXPECT_EQ(&roles.GetRandomDriverRole(), &day.drivers[0]) << "a draw of 1 lands on the first with weight";
  roles.ResetController(7, false);
  EXPECT_EQ(roles.TotalWeight(), 5) << "day 7 is day 0 of one, and an unforced reset clears the marks";
  EXPECT_FALSE(day.drivers[0].GetIsSelectedPreviously());
}

TEST(PullOverRecords, EveryDayHasThreeToFiveRolesAndAllTheKindsAreAmongThem) {
  const PullOverRecords records = LoadPullOverRecords();
  EXPECT_GE(records.days.size(), 4u);
  bool sober = false, drunk = false, smoker = false, carrier = false, runner = false, muscle = false;
  for (const PullOverDayDrivers& day : records.days) {
    for (const DriverData& role : day.drivers) {
      sober |= role.drunkness == kSober && !role.shouldSearched && !role.isRuner;
      drunk |= role.drunkness == kDrunk;
      smoker |= role.isWeedUser;
      carrier |= role.shouldSearched;
      runner |= role.isRuner;
      muscle |= role.isMuscleMan;
    }
  }
  EXPECT_TRUE(sober && drunk && smoker && carrier && runner && muscle);
  EXPECT_GE(records.cars.size(), 5u);
}

}  // namespace
}  // namespace kestrow::PullOver

namespace kestrow::PullOver {
namespace {

// The gloves start over the driver's head; dragged down onto his chest, they find what he hides.
/// A day and one of its drivers, by their places in the records.
struct Searched {
  int day, driver;
};

void PrintTo(const Searched& searched, std::ostream* out) {
  *out << "day " << searched.day << ", driver " << searched.driver;
}

std::vector<Searched> EveryDriver() {
  std::vector<Searched> all;
  const PullOverRecords records = LoadPullOverRecords();
  for (int day = 0; day < std::ssize(records.days); ++day) {
    for (int driver = 0; driver < std::ssize(records.days[day].drivers); ++driver)
      all.push_back({day, driver});
  }
  return all;
}

class PullOverSearch : public PullOverStage, public testing::WithParamInterface<Searched> {};

// Whoever is searched, and however tall, the gloves start in view over him and find what he has on him.
TEST_P(PullOverSearch, DraggingTheGlovesOntoTheDriverFindsWhatHeHidesAndBringsTheVerdict) {
  DataModel::PullOverLevel = GetParam().day;
  Open();
  PullOver(static_cast<Role>(GetParam().driver), 45);
  level->WeedSearch();
  RunSeconds(3);
  HandSearch::HandDragSearch& hands = *level->settings.dragSearch;
  ASSERT_TRUE(hands.IsActive());
  // The gloves show in the search's view, in front of the driver and clear of what he hides, and the finger
  // takes them down over him from there.
  const Camera& view = *level->settings.cams.at(2);
  const Vec3 start = hands.settings.dragMovementData.dragObject->Position();
  const Vec3 gloves = view.WorldToScreen(start);
  const Vec3 chest = view.WorldToScreen(level->StoppedCharacter()->GetNode().Position() + kUp);
  const Rect screen = view.ScreenRect();
  EXPECT_TRUE(view.Sees(start));
  EXPECT_NEAR(gloves.x, (screen.min.x + screen.max.x) / 2, screen.Size().x / 4);
  EXPECT_LT(gloves.z, chest.z) << "nearer than his body";
  EXPECT_GT(start.y - level->StoppedCharacter()->Weapon().Position().y, 0.3f) << "above what he hides";
  DragTheGlovesOntoWhatHeHides();
  EXPECT_TRUE(level->settings.UIController->settings.screen.searchButtons->GetNode().IsActive());
  EXPECT_EQ(level->settings.UIController->settings.screen.foundItemText->Text(),
            Localizator::Localize(
                level->StoppedCharacter()->Weapon().Require<HandSearch::SearchObject>().item->nameId));
}

INSTANTIATE_TEST_SUITE_P(EveryDay, PullOverSearch, testing::ValuesIn(EveryDriver()));

// A search that has found its thing is over, and says so until the next stop's gloves come: the second stop's
// search was taken for begun as soon as its button was pressed, before its gloves were there to drag.
TEST_F(PullOverRules, TheSecondStopsSearchBeginsWithItsOwnGlovesAfterTheFirstStopsSearch) {
  Open();
  const HandSearch::HandDragSearch& hands = *level->settings.dragSearch;
  for (int stop = 0; stop < 2; ++stop) {
    SCOPED_TRACE(stop);
    PullOver(kPillsCarrier, 45);
    level->WeedSearch();
    EXPECT_FALSE(hands.IsActive()) << "no search before the gloves come";
    RunSeconds(3);
    ASSERT_TRUE(hands.IsActive());
    DragTheGlovesOntoWhatHeHides();
    EXPECT_FALSE(hands.IsActive()) << "the search has found its thing";
    EXPECT_TRUE(IsShown("SearchButtons"));
    Decide('A');
    RunSeconds(1);
  }
  EXPECT_THAT(Heard(), ElementsAre("radio 1", "radio 0", "radio 1", "success 1 after 2", "radio 0"));
}

}  // namespace
}  // namespace kestrow::PullOver

namespace kestrow::PullOver {
namespace {

// Played by taps on the HUD: each button at the window closes its panel as it is pressed, so that a second
// tap there, or a tap on the next panel's other button, takes no second verdict.
TEST_F(PullOverRules, TheWindowsButtonsTakeOneVerdictEachAndCloseAsTheyArePressed) {
  Open();
  PullOver(kDrunkDriver, 65);
  ASSERT_TRUE(IsShown("PulledOverButtons"));
  TapButton("PulledOverButtons", "BreathButton");
  RunFrames(2);
  EXPECT_FALSE(IsShown("PulledOverButtons"));
  TapButton("PulledOverButtons", "LetGoButton");  // Where it was: nothing there now.
  RunSeconds(6);
  ASSERT_TRUE(IsShown("DizzyMeterButtons"));
  EXPECT_EQ(level->settings.dizzyMeterController->meter.parts.dizzMeterText->GetNode().IsActive(), true)
      << "the verdict is up on the breathalyser";
  TapButton("DizzyMeterButtons", "ArrestButton");
  RunFrames(2);
  EXPECT_FALSE(IsShown("DizzyMeterButtons"));
  TapButton("DizzyMeterButtons", "LetGoButton");
  RunSeconds(3);
  EXPECT_THAT(Heard(), ElementsAre("radio 0", "radio 2", "radio 0")) << "the drunk is arrested, once";
  EXPECT_EQ(DataModel::PullOverLevel, 1);
}

// Before the radar has read a car's speed, Pull Over and Spikes only say so; each Pull Over press counts
// towards the in-level ad, which comes before the second, refused or not.
TEST_F(PullOverRules, TheRoadsButtonsAskForASpeedFirstAndEachPullOverPressCountsTowardsTheAd) {
  Open();
  level->CloseTutorialHand();
  RunSeconds(2.5f);
  const std::string noSpeed = "toast " + Localizator::Localize(747);
  TapButton("PullOverButtons", "PullOverButton");
  TapButton("PullOverButtons", "SpikeButton");
  RunFrames(2);
  EXPECT_THAT(Heard(), ElementsAre(noSpeed, noSpeed));
  EXPECT_EQ(level->settings.UIController->inLevelAdCounter(), 1) << "a press on Spikes is not counted";
  TapButton("PullOverButtons", "PullOverButton");
  RunFrames(2);
  EXPECT_EQ(level->settings.UIController->inLevelAdCounter(), 2);
  EXPECT_FALSE(level->IsStopping());
  EXPECT_TRUE(IsShown("PullOverButtons"));
}

// Spikes paid for by an ad that is not watched to its end: the road stands still while it is asked for, then
// the toast says so, nothing is stopped, and the cars drive on with the panel still up.
TEST_F(PullOverRules, AnUnwatchedAdForTheSpikesStopsNothingAndTheRoadDrivesOn) {
  Open();
  level->CloseTutorialHand();
  RunSeconds(2.5f);
  PullOverCar& car = *level->settings.carController->ActiveCars().front();
  car.SetIndicator(70);
  ReadSpeed(car);
  level->SetDriver(&car);
  TapButton("PullOverButtons", "SpikeButton");
  RunFrames(2);
  EXPECT_THAT(Heard(), ElementsAre("toast " + Localizator::Localize(kTextAdNotFinished)));
  EXPECT_FALSE(level->IsStopping());
  EXPECT_EQ(level->stageTwoDriver(), nullptr);
  for (const PullOverCar* onTheRoad : level->settings.carController->ActiveCars())
    EXPECT_FALSE(onTheRoad->IsSpikeOn()) << "driving on";
  const float z = car.GetNode().LocalPosition().z;
  RunSeconds(0.5f);
  EXPECT_NE(car.GetNode().LocalPosition().z, z);
  EXPECT_TRUE(IsShown("PullOverButtons"));
}

// The road's panel goes the same way: a tap on Spikes as Pull Over's panel shrinks away does nothing.
TEST_F(PullOverRules, TheRoadsPanelTakesOneChoiceAndNothingWhileItShrinksAway) {
  Open();
  level->CloseTutorialHand();  // As the radar's first drag does.
  RunSeconds(2.5f);
  ASSERT_TRUE(IsShown("PullOverButtons"));
  PullOverCar& car = *level->settings.carController->ActiveCars().front();
  car.SetIndicator(70);
  ReadSpeed(car);
  level->SetDriver(&car);
  level->settings.UIController->OnPullOver();  // As its button does, with the radar on the car.
  RunFrames(2);
  EXPECT_FALSE(IsShown("PullOverButtons"));
  TapButton("PullOverButtons", "SpikeButton");
  RunSeconds(3);
  EXPECT_THAT(Heard(), testing::Not(testing::Contains(testing::StartsWith("toast"))));
  EXPECT_EQ(level->stageTwoDriver(), &car);
}

}  // namespace
}  // namespace kestrow::PullOver

namespace kestrow::PullOver {
namespace {

// The day's free spike stops a speeder on the strip and is spent; the spike, the breath test and an arrest
// outside the search each report their quest, in that order.
TEST_F(PullOverRules, TheFreeSpikeStopsASpeederAndIsSpentAndEachStepReportsItsQuest) {
  auto& quests = root.Add<playtest::QuestTally>();
  IQuests::current = quests;
  door.freeTools.insert(DailyReward::RewardType::Spike);
  Open();
  RunSeconds(2.5f);
  PullOverCar& car = *level->settings.carController->ActiveCars().front();
  car.SetDriver(level->settings.roleController->Pool().at(kDrunkDriver));
  car.SetIndicator(70);
  ReadSpeed(car);
  level->SetDriver(&car);
  level->settings.UIController->OnSpikeButtonPressed();
  const PullOverSpikeController& strip = *level->settings.spikeController;
  EXPECT_TRUE(strip.isSpikeActive()) << "thrown across the lane";
  // The car runs on to the strip first, then the stop goes as a pull-over's.
  RunSeconds(4.5f + level->settings.talkingBubbleDelayTimings[2] +
             level->settings.talkingBubbleDelayTimings[3]);
  EXPECT_EQ(level->stageTwoDriver(), &car) << "the spiked car is the one at the window";
  EXPECT_TRUE(IsShown("PulledOverButtons"));
  EXPECT_FALSE(door.freeTools.contains(DailyReward::RewardType::Spike)) << "today's free spike is spent";
  Decide('B');
  Decide('A');
  EXPECT_THAT(quests.logged, ElementsAre(QuestEnum::QuestID_4, QuestEnum::QuestID_26, QuestEnum::QuestID_15));
  EXPECT_THAT(Heard(), testing::Contains("radio 0")) << "spiked at 70: a speeder";
  EXPECT_TRUE(strip.isSpikeActive()) << "out until the next stop";
  level->OnForceRestart();
  EXPECT_FALSE(strip.isSpikeActive());
  EXPECT_FALSE(strip.settings.spikeTransform->IsActiveSelf()) << "rolled up for the next stop";
  IQuests::current = nullptr;
}

}  // namespace
}  // namespace kestrow::PullOver
