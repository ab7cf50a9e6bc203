#include "art/people/cast.h"
#include "art/people/figure.h"
#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"
#include "minigames/action/moto/moto_chase_parts.h"
#include "minigames/action/moto/moto_traffic.h"
#include "minigames/action/moto/moto_win_controller.h"
#include "minigames/action/moto/player_moto_controller.h"
#include "play/moto_bot.h"
#include "play/play_fixture.h"
#include "play/traffic_clearance.h"
#include "support/engine_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace MotoLevel;

/// Keeps the police bike, in each physics step, at a squared distance from the standing suspect: ahead of
/// him, where the catch zone does not reach.
class Tether final : public Component {
 public:
  Tether(Node& suspect, float squared) : squared(squared), suspect_(suspect) {}
  float squared;

 private:
  void OnPhysicsStep() override {
    const Vec3 at = suspect_->Position();
    const float y = GetNode().Position().y;
    GetNode().SetPosition({at.x, y, at.z + std::sqrt(squared - (y - at.y) * (y - at.y))});
  }

  Handle<Node> suspect_;
};

/// Keeps the bike's carrier at `x` across the road in each physics step, so that the gap between it and
/// where the finger sends it stays as wide as the lanes.
class HeldAside final : public Component {
 public:
  explicit HeldAside(float x) : x(x) {}
  float x;

 private:
  void OnPhysicsStep() override {
    const Vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({x, at.y, at.z});
  }
};

/// Degrees in (-180, 180].
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

class MotoTest : public PlayFixture {
 protected:
  static constexpr float kWholeChase = 90;  ///< Seconds: the longest that a chase lasts, with some to spare.
  void SetUp() override { motoLoss = MotoLoss::Traffic; }

  /// Straight into the chase, as the chase offer would open it, with a pick of its own that it must keep.
  void StartChase() {
    Launch("Chase_Moto").Set("ChaseLevelIndex", "0");
    game->Service("ads", R"({"auto": "finish"})");
    AwaitChase();
  }
  void AwaitChase() {
    ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<MotoWinController>() != nullptr; }, 30));
    calls.Forget();
  }
  static MotoLevelManager& Level() { return *Scenes::Find<MotoLevelManager>(); }
  /// Started by a tap, with the traffic gone, the bot idle and the pointer the test's.
  PlayerMotoController& RideAlone() {
    StartChase();
    SetOffAlone();
    return *Scenes::Find<PlayerMotoController>();
  }
  /// The chase open: the traffic goes, and a tap starts it.
  void SetOffAlone() {
    for (ConstantForward* car : Scenes::FindAll<ConstantForward>()) car->GetNode().SetActive(false);
    game->Tap({kPressX, kFingerY});
    EXPECT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Play); }, 5));
  }
  static constexpr float kPressX = 540, kFingerY = 800;

  void ExpectWonAndPaid(int level) {
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Heard("Tekme"), 1) << "the kick";
    game->Home();
    EXPECT_EQ(Saved("CurrentLevel").Int(), level);
    EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 0) << "the chase leaves the offer's pick alone";
  }
};

TEST_F(MotoTest, ACarThrowsTheRiderOffAndAReplayCatchesTheSuspect) {
  StartChase();
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Heard("CarCrash"), 1);
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Motor));
  EXPECT_EQ(Saved("CurrentLevel").Int(), 0);
  EXPECT_EQ(Saved("XP").Int(), 0);

  const int gold = Saved("GoldCount").Int();
  game->Tap("ReplayButton");
  AwaitChase();
  game->Play(Goal::Win);
  ExpectWonAndPaid(1);
  EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
  EXPECT_EQ(Saved("GoldCount").Int(), gold + Saved("SuccessGoldReward").Int());
}

// The suspect's own line through the traffic is clear all the way to the finish: he rides past every car,
// lorry and bus in another lane, so that a rider who keeps behind him always has a way through. Both move
// by the level's one acceleration, so that their places are reckoned together from the distance he has come.
TEST_F(MotoTest, TheSuspectsLineIsClearOfTheTrafficAllTheWayToTheFinish) {
  StartChase();
  MotoPathFollower& suspect = *Scenes::Find<MotoPathFollower>();
  const SplinePath& path = *suspect.settings.path;
  const Vec2 bike = HalfFootprint(suspect.GetNode());
  ASSERT_GT(bike.y, 0.5f);
  std::vector<TrafficBox> traffic;
  float trafficSpeed = 0;
  for (ConstantForward* car : Scenes::FindAll<ConstantForward>()) {
    traffic.push_back({&car->GetNode(), car->GetNode().Position(), HalfFootprint(car->GetNode())});
    trafficSpeed = car->settings.moveSpeed;
  }
  ASSERT_GT(traffic.size(), 60u);
  int longOnes = 0;
  for (const TrafficBox& box : traffic) longOnes += box.half.y > 2.3f;  // Longer than any car.
  EXPECT_GT(longOnes, 5) << "lorries and buses among the cars";
  const float finish = Scenes::Find<MotoFinishUI>()->settings.endValue;
  for (float ridden = 0; ridden < finish; ridden += 0.2f) {
    const Vec3 at = path.PointAt(ridden);
    const float driven = ridden / suspect.settings.speed * trafficSpeed;
    for (const TrafficBox& box : traffic) {
      if (Meet(at, bike, box.from + kForward * driven, box.half))
        ADD_FAILURE() << box.car->Path() << " from z " << box.from.z << " meets him at " << at.x << ", "
                      << at.z;
    }
  }
}

// The radio speaks as the bike passes each 500 units of road, in each step of the unit past the mark, and not
// as it pulls away from the start, a unit short of the first.
TEST_F(MotoTest, TheRadioSpeaksAsTheBikePassesEachFiveHundredUnitsOfRoad) {
  PlayerMotoController& bike = RideAlone();
  game->Wait(2.5f);
  EXPECT_EQ(Heard("Telsiz"), 0) << "pulling away";
  for (const float mark : {500.0f, 1000.0f}) {
    calls.Forget();
    bike.GetNode().SetLocalPosition(bike.GetNode().LocalPosition() * Vec3(1, 1, 0) +
                                    kForward * (mark - 0.1f));
    game->Wait(0.5f);
    const int heard = Heard("Telsiz");
    // At its least speed the bike spends two or three steps in the unit.
    EXPECT_GE(heard, 2) << "past " << mark;
    EXPECT_LE(heard, 3) << "within its first unit only";
    game->Wait(0.5f);
    EXPECT_EQ(Heard("Telsiz"), heard) << "on past " << mark;
  }
  EXPECT_TRUE(Level().IsThatState(MotoState::Play));
}

TEST_F(MotoTest, TheSuspectWhoReachesTheExitGetsAwayAndTheNextChaseIsWon) {
  motoLoss = MotoLoss::Finish;
  StartChase();
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Heard("CarCrash"), 0) << "it kept clear of the traffic";
  EXPECT_EQ(Heard("Tekme"), 0) << "and of the suspect";
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Motor));

  game->Tap("ReplayButton");
  AwaitChase();
  game->Play(Goal::Win);
  ExpectWonAndPaid(1);
}

TEST_F(MotoTest, AWinStandsWhenTheSuspectsBikeCrossesTheFinish) {
  StartChase();
  game->StartBot(Goal::Win);
  ASSERT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Win); }, kWholeChase));
  Level().GameFailed();  // As the finish would, when the finale has thrown the suspect's bike over it.
  EXPECT_TRUE(Level().IsThatState(MotoState::Win));
  // Through the zoom and the kick the officer leans over and still faces down the road.
  const Node& riders = *Scenes::FindNamed("Riders", Among::All);
  for (int i = 0; i < 16; ++i) {
    game->Wait(0.15f);
    EXPECT_GT(riders.Forward().z, 0.9f) << "at " << 0.15f * (i + 1) << " s";
  }
  game->Until("NextButton");
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
}

TEST_F(MotoTest, AFinishAfterACrashLosesOnlyOnce) {
  StartChase();
  game->StartBot(Goal::Lose);
  ASSERT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Fail); }, kWholeChase));
  Level().GameFailed();  // The suspect rides on after a crash, and over the finish.
  Level().GameFinished();
  EXPECT_TRUE(Level().IsThatState(MotoState::Fail));
  game->Until("ReplayButton");
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
}

// A player who never touches again after the tap that starts has the hint up all the way: it goes with the
// result, rather than stand over the thrown rider.
TEST_F(MotoTest, TheHintGoesWithTheResult) {
  StartChase();
  game->Tap({kPressX, kFingerY});
  ASSERT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Play); }, 5));
  game->Wait(4);
  EXPECT_TRUE(Level().settings.tutorial->IsActiveSelf()) << "untouched since the start";
  Level().GameFailed();
  EXPECT_FALSE(Level().settings.tutorial->IsActiveSelf());
}

TEST_F(MotoTest, TheBarFillsOnlyWithTheSuspectInReachAndKeepsWhatItHas) {
  StartChase();
  const MotoChaser& chaser = *Scenes::Find<MotoChaser>();
  EXPECT_EQ(chaser.settings.fillValue->Text(), "0/100");
  EXPECT_FALSE(chaser.settings.catchUI->IsActiveSelf());
  game->Wait(2);
  EXPECT_TRUE(Level().IsThatState(MotoState::Wait)) << "until a tap";
  EXPECT_EQ(Heard("Siren"), 0);

  game->PlayFor(Goal::Win, 6);
  game->StopBot();
  ASSERT_GT(chaser.Progress(), 0);
  // In whole hundredths, never ahead of the bar: 100/100 is only for a full one, which catches him.
  const std::string shown = chaser.settings.fillValue->Text();
  ASSERT_THAT(shown, testing::EndsWith("/100"));
  const int hundredths = std::stoi(shown);
  EXPECT_LE(hundredths, 100 * chaser.Progress());
  EXPECT_GT(hundredths, 100 * chaser.Progress() - 1);
  EXPECT_LT(hundredths, 100);
  EXPECT_EQ(Heard("Siren"), 1);
  EXPECT_FALSE(chaser.settings.suspectUI->IsActiveSelf());
  // Let go: the police bike falls back out of reach, and the bar keeps what it had.
  ASSERT_TRUE(game->WaitFor([&] { return !chaser.settings.catchUI->IsActiveSelf(); }, 10));
  const float caught = chaser.Progress();
  game->Wait(1);
  EXPECT_EQ(chaser.Progress(), caught);
  EXPECT_FALSE(chaser.settings.suspectUI->IsActiveSelf()) << "the marker stays hidden";
}

// A thrown bike goes over and lies on the road rather than falling through it or standing on: the police
// bike that hits a car away from the car, where it hit, whichever lane it rode in; the suspect's that the
// kick throws away from the police bike on his left, and on along the road.
TEST_F(MotoTest, ACrashedBikeGoesOverAwayFromWhatHitItAndLiesOnTheRoad) {
  const auto crashOf = [](bool police) {
    for (MotoCrash* crash : Scenes::FindAll<MotoCrash>()) {
      if (crash->settings.isPolice == police) return crash;
    }
    return static_cast<MotoCrash*>(nullptr);
  };
  // The bike that shows, which the police bike's root carries across the road.
  const auto thrown = [&](bool police) -> const Node& {
    const MotoCrash* crash = crashOf(police);
    EXPECT_TRUE(game->WaitFor([&] { return crash->HasCrashed(); }, kWholeChase));
    return crash->settings.crashCollider->GetNode();
  };
  const auto expectOverOnTheRoad = [](const Node& bike, float side) {
    EXPECT_GT(bike.Position().y, -0.3f) << bike.Path();
    EXPECT_LT(bike.Position().y, 1) << bike.Path();
    EXPECT_GT(bike.Up().x * side, 0.7f) << bike.Path() << ": over on its side, that way";
  };
  const auto nearestCarX = [](const Node& bike) {
    float x = 0, nearest = 1e9f;
    for (const ConstantForward* car : Scenes::FindAll<ConstantForward>()) {
      const float away = Length(car->GetNode().Position() - bike.Position());
      if (away < nearest) std::tie(x, nearest) = std::pair{car->GetNode().Position().x, away};
    }
    return x;
  };
  StartChase();
  game->StartBot(Goal::Lose);
  const Node& police = thrown(true);
  const float away = police.Position().x > nearestCarX(police) ? 1 : -1;
  EXPECT_GT(std::abs(police.Position().x), 3) << "it rode in an outer lane, far from its root";
  game->Wait(1.5f);
  expectOverOnTheRoad(police, away);
  // In the middle of the picture, both the bike and its thrown rider, though it came down in an outer lane.
  for (const Vec3 at : {police.Position(), crashOf(true)->RiderPosition()}) {
    const Vec3 seen = Level().GetLevelCamera().WorldToScreen(at);
    EXPECT_GT(seen.x, 0.2f * 1080) << at.x;
    EXPECT_LT(seen.x, 0.8f * 1080) << at.x;
    EXPECT_GT(seen.y, 0.2f * 1920);
  }
  game->Until("ReplayButton");
  game->Tap("ReplayButton");
  AwaitChase();
  game->StartBot(Goal::Win);
  const Node& suspect = thrown(false);
  const Vec3 kicked = suspect.Position();
  game->Wait(1.5f);
  expectOverOnTheRoad(suspect, 1);
  EXPECT_GT(suspect.Position().z - kicked.z, 1.5f);
}

// Held far from the suspect the bike speeds up; within 35 (squared) it holds its speed, within 30 it eases
// back to its least, held or not; let go, it keeps what it has.
TEST_F(MotoTest, HoldingSpeedsUpOnlyFarFromTheSuspectAndCloseToHimTheBikeEasesDown) {
  PlayerMotoController& bike = RideAlone();
  MotoPathFollower& suspect = *Scenes::Find<MotoPathFollower>();
  suspect.SetEnabled(false);  // He stands where he is.
  auto& tether = bike.GetNode().Add<Tether>(suspect.GetNode(), 60);
  const float least = bike.settings.minSpeed;
  game->Down({kPressX, kFingerY});
  game->Wait(1);
  const float fast = bike.MoveSpeed();
  EXPECT_GT(fast, least + 2) << "held and far";
  tether.squared = 32.5f;
  game->Wait(0.1f);
  const float held = bike.MoveSpeed();
  game->Wait(0.6f);
  EXPECT_FLOAT_EQ(bike.MoveSpeed(), held) << "between 30 and 35, held";
  EXPECT_GT(held, least + 2);
  tether.squared = 20;
  game->Wait(3);
  EXPECT_NEAR(bike.MoveSpeed(), least, 0.3f) << "within 30, held";
  tether.squared = 60;
  game->Up();
  game->Wait(0.1f);
  const float letGo = bike.MoveSpeed();
  game->Wait(1);
  EXPECT_FLOAT_EQ(bike.MoveSpeed(), letGo) << "let go, far";
  EXPECT_FALSE(bike.isChasing());
  EXPECT_TRUE(Level().IsThatState(MotoState::Play));
}

// The finger's travel, less the width of the lanes' range, slides the bike across the road within that
// range: a still press drifts it a little to the left.
TEST_F(MotoTest, TheFingerSlidesTheBikeAcrossTheRoadWithinItsLanes) {
  PlayerMotoController& bike = RideAlone();
  const PlayerMotoSettings& range = bike.settings;
  const float width = range.xMax - range.xMin;
  for (const auto [down, to] :
       {std::pair{540.0f, 540.0f}, {300.0f, 600.0f}, {1040.0f, 40.0f}, {40.0f, 1040.0f}}) {
    const float from = range.objectToDrag->LocalPosition().x;
    const float expected =
        std::clamp(from + ((to - down) - width) / range.interpolationDivider, range.xMin, range.xMax);
    game->Down({down, kFingerY});
    game->Move({to, kFingerY});
    game->Wait(1.5f);
    EXPECT_NEAR(range.objectToDrag->LocalPosition().x, expected, 0.02f) << "from " << down << " to " << to;
    game->Up();
    game->Wait(0.5f);
  }
}

// However wide the swerve, the bike leans at most 30 degrees and the handlebar turns half as far the other
// way; let go, the carrier, the lean and the bar come straight, the bar to its pitch of -27.
TEST_F(MotoTest, TheLeanAndTheHandlebarKeepTheirLimitsAndStraightenOnRelease) {
  PlayerMotoController& bike = RideAlone();
  // Far off, where the bike keeps its speed.
  MotoPathFollower& suspect = *Scenes::Find<MotoPathFollower>();
  suspect.SetEnabled(false);
  suspect.GetNode().SetPosition(suspect.GetNode().Position() + kForward * 1000.0f);
  const PlayerMotoSettings& parts = bike.settings;
  // Across the lanes the carrier catches up with the finger before the lean has gone far, so it is held at
  // the side that the finger leaves while the finger pulls to the other.
  auto& aside = parts.objectToDrag->Add<HeldAside>(0);
  float most = 0;
  for (const auto [from, to] : {std::pair{20.0f, 1060.0f}, {1060.0f, 20.0f}}) {
    aside.x = from < to ? parts.xMin : parts.xMax;
    aside.SetEnabled(true);
    game->Down({from, kFingerY});
    game->Move({to, kFingerY});
    for (int frame = 0; frame < 45; ++frame) {
      game->Frame();
      const float lean = Signed(parts.rotationObject->LocalEuler().z);
      const float bar = Signed(parts.gidon->LocalEuler().y);
      most = std::max(most, std::abs(lean));
      EXPECT_LE(std::abs(lean), 30.01f) << frame;
      EXPECT_LE(std::abs(bar), 15.01f) << frame;
      EXPECT_LE(lean * bar, 0) << frame << ": the bar turns against the lean";
    }
    aside.SetEnabled(false);
    game->Up();
    game->Wait(1.5f);
  }
  EXPECT_GT(most, 29) << "it leaned as far as it may";
  const float speed = bike.MoveSpeed();
  game->Wait(1);
  EXPECT_LT(Angle(parts.objectToDrag->LocalRotation(), Upright()), 1);
  EXPECT_LT(Angle(parts.rotationObject->LocalRotation(), Upright()), 1);
  EXPECT_LT(Angle(parts.gidon->LocalRotation(), FromEuler({-27, 0, 0})), 1);
  EXPECT_FLOAT_EQ(bike.MoveSpeed(), speed);
}

// The police bike closes in on the suspect's, behind him and then beside him for the kick, but never rides
// into him: from the start to the kick their two footprints, a rider's elbows wide and a bike long, stay
// apart, whichever lanes the two are in.
TEST_F(MotoTest, ThePoliceBikeClosesInBehindAndBesideTheSuspectButNeverRidesIntoHim) {
  constexpr float kAcross = 1.0f, kAlong = 2.3f;  // Between middles: elbow to elbow, wheel to wheel.
  StartChase();
  const Node& police = *Scenes::Find<PlayerMotoController>()->settings.objectToDrag;
  const Node& suspect = Scenes::Find<MotoPathFollower>()->GetNode();
  const MotoCrash& kicked = *Scenes::Find<MotoWinController>()->settings.kickMotor;
  game->StartBot(Goal::Win);
  float nearestBehind = 1e9f, leftmost = 0;
  int inside = 0, inOuterLane = 0;
  Vec3 first;
  ASSERT_TRUE(game->WaitFor(
      [&] {
        const Vec3 gap = suspect.Position() - police.Position();
        if (std::abs(gap.x) < kAcross && std::abs(gap.z) < kAlong && inside++ == 0) first = gap;
        if (std::abs(gap.x) < kAcross && gap.z > 0) nearestBehind = std::min(nearestBehind, gap.z);
        if (std::abs(suspect.Position().x) > 3 && std::abs(gap.x) < kAcross) ++inOuterLane;
        leftmost = std::min(leftmost, police.Position().x);
        return kicked.HasCrashed();
      },
      60));
  EXPECT_EQ(inside, 0) << "frames with the bikes inside each other, first " << first.x << " across and "
                       << first.z << " along";
  EXPECT_LT(nearestBehind, 5) << "close behind him";
  EXPECT_GT(inOuterLane, 0) << "the chase led through an outer lane, where the root's place misled";
  EXPECT_GT(leftmost, -5) << "on the road, whose kerb is at -6, though he was caught in its leftmost lane";
  const Vec3 beside = suspect.Position() - police.Position();
  EXPECT_NEAR(beside.x, 1.5f, 0.1f) << "on his left as the leg kicks";
  EXPECT_NEAR(beside.z, 0, 0.5f);
}

// The finale plays once: the camera is at its close-up as the kick starts and back at its follow point as
// the leg returns; a second win in the run changes nothing.
TEST_F(MotoTest, TheFinaleFramesTheKickOnceAndACallToWinAgainChangesNothing) {
  StartChase();
  game->StartBot(Goal::Win);
  ASSERT_TRUE(game->WaitFor([this] { return Heard("Tekme") == 1; }, kWholeChase));
  const MotoWinSettings& finale = Scenes::Find<MotoWinController>()->settings;
  EXPECT_THAT(finale.camFollowTarget->LocalPosition(), IsNear(finale.camZoomTargetPos, 0.01f));
  Level().GameFinished();
  game->Wait(finale.zoomDuration + 0.1f);
  EXPECT_THAT(finale.camFollowTarget->LocalPosition(), IsNear(finale.camFollowTargetPos, 0.01f));
  EXPECT_EQ(Heard("Tekme"), 1);
  game->Until("NextButton");
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
}

// Where the path bends, a trigger leans the suspect's bike into the turn, as far as its rule says and the way
// that the trigger says, and then back upright.
TEST_F(MotoTest, TheSuspectLeansIntoEachBendAndComesBackUpright) {
  StartChase();
  const Node& suspect = Scenes::Find<MotoPathFollower>()->GetNode();
  const Node& lean = *Scenes::Find<MotoPathFollower>()->settings.lean;
  std::vector<EnemyRotator*> bends = Scenes::FindAll<EnemyRotator>();
  std::ranges::sort(bends, {}, [](const EnemyRotator* bend) { return bend->GetNode().Position().z; });
  ASSERT_GE(bends.size(), 3u);
  game->StartBot(Goal::Win);
  for (const EnemyRotator* bend : std::span(bends).first(3)) {
    const EnemyRotator::Settings& rule = bend->settings;
    const float way = rule.isLeft ? 1 : -1;
    ASSERT_TRUE(game->WaitFor([&] { return bend->Step() == EnemyRotator::RotationStep::Rotate; }, 10));
    EXPECT_NEAR(suspect.Position().z, bend->GetNode().Position().z, 2) << "as he rides through it";
    float most = 0;
    ASSERT_TRUE(game->WaitFor(
        [&] {
          most = std::max(most, way * Signed(lean.LocalEuler().z));
          return bend->Step() != EnemyRotator::RotationStep::Rotate;
        },
        rule.rotateTime / rule.speed + 0.2f));
    EXPECT_NEAR(most, rule.rotationAmount, 0.5f) << "at z " << bend->GetNode().Position().z;
    ASSERT_TRUE(game->WaitFor([&] { return bend->Step() == EnemyRotator::RotationStep::None; },
                              rule.fixBackTime + 0.2f));
    EXPECT_LT(std::abs(Signed(lean.LocalEuler().z)), 0.5f) << "upright again";
  }
}

// Once he is caught the traffic swerves out of the way, each car towards its own side of the road and as far
// as its rule turns it, then straightens up and stands.
TEST_F(MotoTest, OnceHeIsCaughtTheTrafficSwervesAsideThenStraightensUpAndStands) {
  StartChase();
  game->StartBot(Goal::Win);
  ASSERT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Win); }, kWholeChase));
  struct Car {
    const ConstantForward* car;
    Vec3 from;
    float most = 0;
  };
  std::vector<Car> cars;
  for (const ConstantForward* car : Scenes::FindAll<ConstantForward>()) {
    if (car->GetNode().IsActive()) cars.push_back({car, car->GetNode().Position()});
  }
  ASSERT_FALSE(cars.empty());
  const ConstantForward::Settings& rule = cars.front().car->settings;
  const float swerve = 2 * rule.rotTime / rule.rotSpeed;
  for (float waited = 0; waited < swerve + 0.5f; waited += 0.02f) {
    game->Wait(0.02f);
    for (Car& each : cars) {
      const float yaw = Signed(each.car->GetNode().Euler().y);
      each.most = std::max(each.most, -static_cast<float>(each.car->settings.isLeft) * yaw);
    }
  }
  for (const Car& each : cars) {
    const Node& car = each.car->GetNode();
    const float outward = car.Position().x < 0 ? -1 : 1;
    EXPECT_EQ(each.car->settings.isLeft, -static_cast<int>(outward)) << car.Path();
    EXPECT_NEAR(each.most, rule.maxRotAngle, 1) << car.Path() << ": turned towards its side";
    EXPECT_GT((car.Position().x - each.from.x) * outward, 1) << car.Path() << ": towards the roadside";
    EXPECT_LT(std::abs(Signed(car.Euler().y)), 1) << car.Path() << ": straight again";
  }
  const Vec3 stood = cars.front().car->GetNode().Position();
  game->Wait(0.5f);
  EXPECT_THAT(cars.front().car->GetNode().Position(), IsNear(stood, 0.001f)) << "and stands";
}

// A car that meets the police bike before the tap, or once he is caught, throws nobody off.
TEST_F(MotoTest, ACarThatMeetsThePoliceBikeOutsideTheChaseThrowsNobodyOff) {
  StartChase();
  MotoCrash* police = nullptr;
  for (MotoCrash* crash : Scenes::FindAll<MotoCrash>()) {
    if (crash->settings.isPolice) police = crash;
  }
  Node& car = Scenes::FindAll<ConstantForward>().front()->GetNode();
  const Vec3 parked = car.Position();
  const auto ram = [&] {
    car.SetPosition(police->settings.crashCollider->GetNode().Position());
    game->Wait(0.3f);
    car.SetPosition(parked + kForward * 400.0f);
    game->Wait(0.1f);
  };
  ram();
  EXPECT_TRUE(Level().IsThatState(MotoState::Wait));
  game->StartBot(Goal::Win);
  ASSERT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Win); }, kWholeChase));
  ram();
  EXPECT_TRUE(Level().IsThatState(MotoState::Win));
  EXPECT_FALSE(police->HasCrashed());
  EXPECT_EQ(Heard("CarCrash"), 0);
  game->Until("NextButton");
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
}

TEST_F(MotoTest, AnOfficerIsBuiltOnlyOnceChosenAndTheOneWhoRidesFallsWithLimbsMadeSolid) {
  const auto built = [](const RiderSeats& seats) {
    return std::ranges::count_if(
        seats.Seats(), [](const Handle<Node>& seat) { return seat->Find<Figure>(Among::All) != nullptr; });
  };
  StartChase();
  EXPECT_EQ(built(*Scenes::Find<PlayerMotoController>()->settings.riders), 1);
  game->Play(Goal::Lose);
  DataModel::SelectedCharacter = 5;
  game->Tap("ReplayButton");
  AwaitChase();
  const PlayerMotoController& bike = *Scenes::Find<PlayerMotoController>();
  RiderSeats& seats = *bike.settings.riders;
  ASSERT_EQ(seats.Count(), kOfficerCount);
  Node& seat = seats.Seat(5);
  EXPECT_EQ(built(seats), 1);
  ASSERT_NE(seat.Find<Figure>(Among::All), nullptr);
  EXPECT_EQ(&bike.ActiveModel(), &seat);
  seats.RiderIn(9);
  EXPECT_EQ(built(seats), 2) << "another asked for while the chase stands";
  const Rider& rider = seats.RiderIn(5);
  ASSERT_FALSE(rider.limbs.empty());
  const auto solid = [&] { return std::ranges::all_of(rider.limbs, &Collider::IsEnabled); };
  EXPECT_TRUE(std::ranges::none_of(rider.limbs, &Collider::IsEnabled)) << "sitting";

  for (MotoCrash* crash : Scenes::FindAll<MotoCrash>()) {
    if (crash->settings.isPolice) crash->Crash(1);
  }
  EXPECT_EQ(seat.Parent(), nullptr) << "thrown off";
  EXPECT_TRUE(solid());
}

TEST_F(MotoTest, AChoiceOfOfficerThatNamesNoneRidesTheFirst) {
  StartChase();
  game->Play(Goal::Lose);
  // Past the officers, as a save of another version might hold, while the chase builds and resets: the
  // home page and the panels read the choice on their own.
  DataModel::SelectedCharacter = 40;
  game->Tap("ReplayButton");
  AwaitChase();
  DataModel::SelectedCharacter = 3;
  const PlayerMotoController& bike = *Scenes::Find<PlayerMotoController>();
  const RiderSeats& seats = *bike.settings.riders;
  EXPECT_EQ(&bike.ActiveModel(), &seats.Seat(0));
  EXPECT_TRUE(bike.ActiveModel().IsActiveSelf());
  EXPECT_FALSE(seats.Seat(3).IsActiveSelf());
}

}  // namespace
}  // namespace kestrow::playtest
