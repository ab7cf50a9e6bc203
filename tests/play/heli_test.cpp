#include "art/vehicles/vehicle.h"
#include "core/persistence/data_model.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "minigames/action/heli/heli_chase_parts.h"
#include "minigames/action/heli/heli_records.h"
#include "minigames/action/heli/staging/heli_scene.h"
#include "play/heli_bot.h"
#include "play/play_fixture.h"
#include "play/traffic_clearance.h"

namespace kestrow::playtest {
namespace {

using namespace HelicopterLevel;
// The helicopter's steering, not the drag that it is built on.
using HelicopterLevel::DragMovement;

/// Degrees in (-180, 180].
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

/// The convex outline of points, counter-clockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto turn = [](Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const Vec2 p : points) {
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

bool Inside(const std::vector<Vec2>& convex, Vec2 point) {
  for (std::size_t i = 0; i < convex.size(); ++i) {
    const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < 0) return false;
  }
  return true;
}

class HelicopterTest : public PlayFixture {
 protected:
  static constexpr float kWholeChase = 90;  ///< Seconds: the longest that a chase lasts, with some to spare.
  void SetUp() override { heliWin = HeliWin::Gun; }
  /// With `records`, the scene is built from them in place of the game's.
  void StartChase(std::optional<HelicopterRecords> records = std::nullopt) {
    Launch("Chase_Heli").Set("ChaseLevelIndex", "1");
    if (records) {
      Scenes::Register("Chase_Heli",
                       [records = *records](Scene& scene) { BuildHelicopterSceneFrom(scene, records); });
    }
    game->Service("ads", R"({"auto": "finish"})");
    AwaitChase();
  }
  void AwaitChase() {
    ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<HelicopterTakeOff>() != nullptr; }, 30));
    calls.Forget();
  }
  static HelicopterGameManager& Level() { return *Scenes::Find<HelicopterGameManager>(); }
  static HelicopterCarDamage& Car() { return *Scenes::Find<HelicopterCarDamage>(Among::All); }
  static const HelicopterCatcher& Cone() { return *Scenes::Find<HelicopterCatcher>(Among::All); }
  void AwaitWin() {
    ASSERT_TRUE(game->WaitFor(
        [] { return Holds([](auto& level) { return level.IsThatState(HelicopterState::Win); }); },
        kWholeChase));
  }
  /// The rocket's blast throws the car up and on along the road, where it lands overturned and burning.
  void ExpectTheRocketThrowsTheCar() {
    Node& car = Car().GetNode();
    ASSERT_TRUE(game->WaitFor([] { return Level().settings.explosionParticle->IsActiveSelf(); }, 5));
    const Vec3 hit = car.Position();
    float highest = hit.y;
    for (int i = 0; i < 30; ++i) {
      game->Wait(0.05f);
      highest = std::max(highest, car.Position().y);
    }
    EXPECT_GT(highest - hit.y, 1.5f) << "thrown up";
    EXPECT_GT(car.Position().z - hit.z, 3) << "and on";
    game->Wait(0.5f);
    EXPECT_GT(car.Position().y, -0.5f) << "onto the road, not through it";
    EXPECT_LT(car.Up().y, 0.3f) << "on its roof or its side, not back on its wheels";
    const Node& fire = car.Named("WreckFire");
    EXPECT_TRUE(fire.IsActiveSelf()) << "burning, whichever way it was won";
    EXPECT_GT(fire.Position().y, car.Find<Vehicle>()->Body().Position().y) << "on top of the wreck, in sight";
  }
  /// While the chase is open; false once it has gone.
  static bool Holds(const std::function<bool(HelicopterGameManager&)>& test) {
    HelicopterGameManager* level = Scenes::Find<HelicopterGameManager>();
    return level && test(*level);
  }
};

TEST_F(HelicopterTest, TheCarThatReachesTheRoadblockGetsAwayAndAReplayStopsIt) {
  StartChase();
  std::vector<std::pair<Node*, Vec3>> roadblock;
  for (const Handle<RigidBody>& body : Level().settings.bodies)
    roadblock.emplace_back(&body->GetNode(), body->GetNode().Position());
  game->StartBot(Goal::Lose);
  ASSERT_TRUE(game->WaitFor(
      [] { return Holds([](auto& level) { return level.IsThatState(HelicopterState::Fail); }); },
      kWholeChase));
  // It rams the barriers, and the blast at its nose flings them and the cars behind them aside.
  game->Wait(1);
  const Node& barrier = *roadblock.back().first;
  EXPECT_NEAR(Car().GetNode().Position().z + 2.6f, roadblock.back().second.z, 1) << "nose to the barrier";
  const float lane = Car().GetNode().Position().x;
  for (const auto& [part, at] : roadblock) {
    EXPECT_GT(Distance(part->Position(), at), std::abs(at.x - lane) < 5 ? 3 : 0.5f) << part->Path();
  }
  EXPECT_GT(barrier.Position().y, -0.5f) << "onto the road";
  game->Wait(2);
  EXPECT_GT(Car().GetNode().Position().z, roadblock.back().second.z + 20)
      << "and it drives off through the gap";
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Heard("Rocket"), 0);
  EXPECT_GT(Heard("Explosion"), 0) << "the roadblock goes up";
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Helicopter));
  EXPECT_EQ(Saved("CurrentLevel").Int(), 0);

  const int gold = Saved("GoldCount").Int();
  game->Tap("ReplayButton");
  AwaitChase();
  game->Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("Rocket"), 1) << "the rocket in slow motion";
  game->Home();
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1);
  EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
  EXPECT_EQ(Saved("GoldCount").Int(), gold + Saved("SuccessGoldReward").Int());
  EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 1) << "the chase leaves the offer's pick alone";
}

// The fleeing car's route, and the police car's behind it, are clear of the traffic all the way to the
// roadblock: each group sets off as the car passes its line, and it and the police car go by in other lanes.
TEST_F(HelicopterTest, TheChaseGoesByTheTrafficInOtherLanesAllTheWayToTheRoadblock) {
  StartChase();
  CarPathFollower* suspect = nullptr;
  CarPathFollower* police = nullptr;
  for (CarPathFollower* car : Scenes::FindAll<CarPathFollower>())
    (car->settings.isCop ? police : suspect) = car;
  ASSERT_TRUE(suspect && police);
  const Vec2 hull = HalfFootprint(suspect->GetNode());
  const Vehicle& policeModel = *police->GetNode().Find<Vehicle>();
  const Vec3 policeSize = policeModel.LocalBounds().Size() * policeModel.GetNode().Scale();
  const Vec2 policeHull = Vec2(policeSize.x, policeSize.z) / 2.0f;
  struct Waiting {
    TrafficBox box;
    float speed;
    float line;  ///< The z that the fleeing car's nose sets it going at.
    std::optional<float> setOff;
  };
  std::vector<Waiting> traffic;
  for (MovementTrigger* trigger : Scenes::FindAll<MovementTrigger>()) {
    for (const Handle<ConstantMove>& car : trigger->group) {
      Node& node = car->GetNode();
      traffic.push_back({{&node, node.Position(), HalfFootprint(node)},
                         car->settings.speed,
                         trigger->GetNode().Position().z});
    }
  }
  ASSERT_GT(traffic.size(), 50u);
  const float finish = Scenes::Find<HelicopterUIManager>()->settings.pathEndValue;
  std::optional<float> policeSetOff;
  constexpr float kStep = 0.01f;
  for (float t = 0; suspect->settings.startDist + suspect->settings.speed * t < finish; t += kStep) {
    const float driven = suspect->settings.startDist + suspect->settings.speed * t;
    const Vec3 car = suspect->settings.path->PointAt(driven);
    if (!policeSetOff && driven > police->settings.startDist + 10) policeSetOff = t;
    const std::optional<Vec3> cop =
        policeSetOff ? std::optional(police->settings.path->PointAt(
                           police->settings.startDist + police->settings.speed * (t - *policeSetOff)))
                     : std::nullopt;
    for (Waiting& each : traffic) {
      if (!each.setOff && car.z + hull.y >= each.line) each.setOff = t;
      const Vec3 at = each.box.from + kForward * (each.setOff ? each.speed * (t - *each.setOff) : 0);
      if (Meet(car, hull, at, each.box.half))
        ADD_FAILURE() << each.box.car->Path() << " from z " << each.box.from.z << " meets the car at z "
                      << car.z;
      if (cop && Meet(*cop, policeHull, at, each.box.half))
        ADD_FAILURE() << each.box.car->Path() << " from z " << each.box.from.z << " meets the police at z "
                      << cop->z;
    }
  }
}

// A group of traffic stands until the fleeing car crosses its line, and then drives on along its own forward;
// a car that reaches the roadblock's closer is taken away.
TEST_F(HelicopterTest, TrafficSetsOffAsTheCarPassesItsLineAndTheRoadblockClearsItAway) {
  StartChase();
  const std::vector<MovementTrigger*> lines = Scenes::FindAll<MovementTrigger>();
  const MovementTrigger& first = **std::ranges::min_element(
      lines, {}, [](const MovementTrigger* line) { return line->GetNode().Position().z; });
  ASSERT_FALSE(first.group.empty());
  ConstantMove& mover = *first.group.front();
  Node& car = mover.GetNode();
  const Vec3 from = car.Position();
  game->StartBot(Goal::Win);
  const Node& suspect = Car().GetNode();
  while (suspect.Position().z < first.GetNode().Position().z - 6) {  // Its nose and a step short.
    game->Wait(0.1f);
    ASSERT_EQ(car.Position(), from) << "before the car is at its line";
  }
  game->Wait(1.2f);
  EXPECT_NEAR(car.Position().x, from.x, 0.01f);
  EXPECT_NEAR(car.Position().z - from.z, mover.settings.speed, mover.settings.speed * 0.3f)
      << "about a second's drive";

  const Node& closer = Level().GetNode().Named("AutoCloser");
  car.SetPosition(closer.Position() - kForward * 3.0f);
  game->Wait(1);
  EXPECT_FALSE(car.IsActiveSelf());
}

// Once it flies, the camera holds the car large and whole in the picture, below the bars, wherever the
// sight is: played as badly as the chase allows, the sight kept across the road from it.
TEST_F(HelicopterTest, TheCarIsLargeAndWholeInThePictureWhereverTheSightIs) {
  StartChase();
  ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<HelicopterTakeOff>()->IsFlying(); }, 5));
  game->StartBot(Goal::Lose);
  game->Wait(1);
  Node& car = Car().GetNode();
  const Node& tag = car.Named("CarUI");
  const Node& sight = Level().GetNode().Named("SightRing");
  const Camera& camera = Level().GetLevelCamera();
  float smallest = 1e9f, left = 1e9f, right = -1e9f, highest = -1e9f, sightLeft = 1e9f, sightRight = -1e9f;
  while (Holds([](auto& level) { return level.IsThatState(HelicopterState::None); })) {
    float low = 1e9f, high = -1e9f;
    // The hull's corners, and the ends of the tag's word, wherever it leans.
    std::vector<Vec3> points;
    for (const Vec3 corner :
         {Vec3(-1.3f, 0, -2.6f), Vec3(1.3f, 0, -2.6f), Vec3(-1.3f, 2.2f, 2.6f), Vec3(1.3f, 2.2f, 2.6f)})
      points.push_back(car.ToWorld(corner));
    for (const float side : {-2.0f, 2.0f}) points.push_back(tag.Position() + kRight * side + kUp * 0.4f);
    for (const Vec3& point : points) {
      const Vec3 seen = camera.WorldToScreen(point);
      left = std::min(left, seen.x);
      right = std::max(right, seen.x);
      if (point.y < car.Position().y + 3)
        std::tie(low, high) = std::pair{std::min(low, seen.y), std::max(high, seen.y)};
      highest = std::max(highest, seen.y);
    }
    smallest = std::min(smallest, high - low);
    // The ring's rim on the side of the picture's middle.
    const float leftRim = camera.WorldToScreen(sight.Position() - kRight * 2.3f).x;
    const float rightRim = camera.WorldToScreen(sight.Position() + kRight * 2.3f).x;
    std::tie(sightLeft, sightRight) = std::pair{std::min(sightLeft, rightRim), std::max(sightRight, leftRim)};
    game->Wait(0.25f);
  }
  EXPECT_GT(smallest, 0.18f * 1920) << "the car's height on the screen, at its least";
  EXPECT_GT(left, 0);
  EXPECT_LT(right, 1080);
  EXPECT_LT(highest, 1920 - 300) << "below the bars at the top";
  EXPECT_GT(sightLeft, 120) << "some of the sight's ring in the picture too, however far from the car";
  EXPECT_LT(sightRight, 1080 - 120);
}

// Once it flies, the helicopter's shadow lies on the road in the picture, below the car, and slides as the
// player steers; before the take-off has ended there is none. Only the twin casts it then: the helicopter's
// own falls out of the picture, and casts again as it lands its blow.
TEST_F(HelicopterTest, TheHelicoptersShadowCrossesTheRoadInThePictureAsItFlies) {
  StartChase();
  Node& twin = Level().GetNode().Named("ShadowTwin");
  const auto ownCasts = [] {
    const auto parts = Scenes::Find<HelicopterTakeOff>()->GetNode().Named("Body").FindAll<MeshRenderer>();
    return std::ranges::count_if(parts, [](const MeshRenderer* part) { return part->castsShadow; });
  };
  EXPECT_FALSE(twin.IsActive()) << "not before the take-off";
  EXPECT_GE(ownCasts(), 3) << "the helicopter's own, near the ground";
  ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<HelicopterTakeOff>()->IsFlying(); }, 5));
  game->StartBot(Goal::Win);
  const Vec3 toSun = Normalized(LightingOf(twin.GetScene()).toSun);
  const Camera& camera = Level().GetLevelCamera();
  float least = 1e9f, most = -1e9f;
  for (int i = 0; i < 40; ++i) {
    game->Wait(0.25f);
    const Node& shape = twin.Named("Helicopter");
    ASSERT_TRUE(shape.IsActive());
    EXPECT_EQ(ownCasts(), 0);
    const Vec3 shadow = shape.Position() - toSun * (shape.Position().y / toSun.y);
    const Vec3 seen = camera.WorldToScreen(shadow);
    EXPECT_GT(seen.x, 80);
    EXPECT_LT(seen.x, 1080 - 80);
    EXPECT_GT(seen.y, 200) << "above the foot of the picture";
    EXPECT_LT(seen.y, camera.WorldToScreen(Car().GetNode().Position()).y) << "below the car";
    least = std::min(least, shadow.x), most = std::max(most, shadow.x);
  }
  EXPECT_GT(most - least, 2) << "it slides with the helicopter";
  AwaitWin();
  game->Wait(0.1f);
  EXPECT_FALSE(twin.IsActive());
  EXPECT_GE(ownCasts(), 3);
}

// The police car behind the suspect is never under the sight's beam in the picture: the beam, drawn from its
// ring towards the gun, leaned over the car riding behind him.
TEST_F(HelicopterTest, ThePoliceCarStaysClearOfTheSightsBeamInThePicture) {
  StartChase();
  ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<HelicopterTakeOff>()->IsFlying(); }, 5));
  game->StartBot(Goal::Win);
  const Camera& camera = Level().GetLevelCamera();
  const Node& beam = Level().GetNode().Named("Cone");
  const Node& gun = Level().GetNode().Named("Machinegun");
  CarPathFollower* police = nullptr;
  for (CarPathFollower* car : Scenes::FindAll<CarPathFollower>()) police = car->settings.isCop ? car : police;
  const Vehicle& model = *police->GetNode().Find<Vehicle>();
  const Bounds hull = model.LocalBounds();
  int seenTogether = 0;
  while (Holds([](auto& level) { return level.IsThatState(HelicopterState::None); })) {
    game->Wait(0.25f);
    if (!police->IsMoving()) continue;
    // The beam's outline on the screen: the hull of its two rims.
    const Vec3 foot = beam.Position(), up = Normalized(gun.Position() - foot);
    const Vec3 across = Normalized(Cross(up, kForward)), along = Cross(across, up);
    std::vector<Vec2> outline;
    for (const auto [rise, radius] :
         {std::pair{0.0f, 2.3f}, {4.5f, 2.3f * (1 - 4.5f / Distance(gun.Position(), foot))}}) {
      for (int k = 0; k < 24; ++k) {
        const float turn = static_cast<float>(k) * 2 * kPi / 24;
        const Vec3 rim = foot + up * rise + (across * std::cos(turn) + along * std::sin(turn)) * radius;
        outline.push_back(Vec2(camera.WorldToScreen(rim)));
      }
    }
    const std::vector<Vec2> shape = ConvexHull(outline);
    // Its nose's corners on the road and the middle of its roof, the two ends of it that face the beam.
    const Vec3 middle = hull.Center();
    for (const Vec3 point :
         {Vec3(hull.min.x, hull.min.y, hull.max.z), Vec3(hull.max.x, hull.min.y, hull.max.z),
          Vec3(middle.x, hull.max.y, middle.z)}) {
      const Vec3 on = model.GetNode().ToWorld(point);
      EXPECT_FALSE(Inside(shape, Vec2(camera.WorldToScreen(on))))
          << "at z " << on.z << ", the sight at " << foot.z;
    }
    ++seenTogether;
  }
  EXPECT_GT(seenTogether, 100);
}

TEST_F(HelicopterTest, TheTakeOffTakesASecondAndTheConeCountsOnlyWithTheCarInIt) {
  StartChase();
  const HelicopterCatcher& cone = *Scenes::Find<HelicopterCatcher>(Among::All);
  EXPECT_EQ(cone.settings.value->Text(), "0/100");
  game->Wait(0.5f);
  EXPECT_FALSE(Scenes::Find<HelicopterTakeOff>()->IsFlying());
  EXPECT_EQ(cone.Counter(), 0) << "the sight is not up yet: the car under it counts nothing";
  EXPECT_EQ(Scenes::Find<HelicopterCarDamage>()->Health(), 100) << "nor does the gun fire";
  EXPECT_EQ(Heard("Telsiz"), 0);
  game->Wait(0.6f);
  EXPECT_TRUE(Scenes::Find<HelicopterTakeOff>()->IsFlying());
  game->Wait(0.2f);
  EXPECT_GT(Heard("MP"), 0) << "the gun rattles as it flies";

  game->PlayFor(Goal::Win, 3);
  game->StopBot();
  const float held = cone.Counter();
  ASSERT_GT(held, 0);
  EXPECT_FALSE(cone.settings.chaseUI->IsActiveSelf());
  // Away from the car: the count keeps what it had, and the prompt does not come back.
  game->PlayFor(Goal::Lose, 2);
  game->StopBot();
  EXPECT_FALSE(cone.settings.catchUI->IsActiveSelf());
  EXPECT_GE(cone.Counter(), held);
  const float away = cone.Counter();
  game->Wait(1);
  EXPECT_EQ(cone.Counter(), away);
  EXPECT_FALSE(cone.settings.chaseUI->IsActiveSelf());
}

// The sight holds the car while the car's middle is within its ring across the road, and not once it is out:
// a wider trigger went on counting for a car wholly outside the ring.
TEST_F(HelicopterTest, TheSightCountsWhileTheCarsMiddleIsWithinItsRing) {
  StartChase();
  ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<HelicopterTakeOff>()->IsFlying(); }, 5));
  Node& body = *Scenes::Find<DragMovement>()->settings.objectToDrag;
  const Node& car = Car().GetNode();
  const auto countsAt = [&](float aside) {
    const float before = Cone().Counter();
    for (int i = 0; i < 20; ++i) {
      const Vec3 at = body.LocalPosition();
      body.SetLocalPosition({body.Parent()->ToLocal(car.Position()).x + aside, at.y, at.z});
      game->Wait(0.05f);
    }
    return Cone().Counter() > before;
  };
  EXPECT_TRUE(countsAt(1.9f)) << "its middle inside the ring of 2.3";
  EXPECT_FALSE(countsAt(2.9f)) << "its middle outside, most of it still over the ring";
  EXPECT_TRUE(countsAt(-1.9f));
  EXPECT_FALSE(countsAt(-2.9f));
}

// The finger's travel, less the width of the range, slides the helicopter across its route within the range:
// a still press drifts it a little. It tilts into the slide by no more than 2 degrees of yaw and 20 of roll,
// the two the same way, and levels out to its pitch of 10 once let go.
TEST_F(HelicopterTest, TheFingerSlidesTheHelicopterWithinItsRangeAndItTiltsNoFurtherThanItsLimits) {
  StartChase();
  ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<HelicopterTakeOff>()->IsFlying(); }, 5));
  const DragMovement& drag = *Scenes::Find<DragMovement>();
  const DragMovement::Settings& range = drag.settings;
  const Node& body = *range.objectToDrag;
  const float width = range.xMax - range.xMin;
  float mostYaw = 0, mostRoll = 0;
  // From where the finger goes down, to where it goes.
  for (const auto [down, to] :
       {std::pair{540.0f, 540.0f}, {300.0f, 780.0f}, {1040.0f, 40.0f}, {40.0f, 1040.0f}}) {
    const float from = body.LocalPosition().x;
    const float expected =
        std::clamp(from + ((to - down) - width) / range.interpolationDivider, range.xMin, range.xMax);
    game->Down({down, 700});
    game->Move({to, 700});
    for (int frame = 0; frame < 120; ++frame) {
      game->Frame();
      const float yaw = Signed(body.LocalEuler().y), roll = Signed(body.LocalEuler().z);
      mostYaw = std::max(mostYaw, std::abs(yaw));
      mostRoll = std::max(mostRoll, std::abs(roll));
      EXPECT_GE(yaw * roll, 0) << "frame " << frame;
      EXPECT_NEAR(Signed(body.LocalEuler().x), 10, 0.01f);
    }
    ASSERT_TRUE(Level().IsThatState(HelicopterState::None)) << "the chase goes on meanwhile";
    EXPECT_NEAR(body.LocalPosition().x, expected, 0.02f) << "from " << down << " to " << to;
    game->Up();
    game->Wait(1.5f);
    EXPECT_LT(Angle(body.LocalRotation(), FromEuler({10, 0, 0})), 0.5f) << "level again";
  }
  EXPECT_NEAR(mostYaw, 2, 0.01f);
  EXPECT_NEAR(mostRoll, 20, 0.01f);
}

TEST_F(HelicopterTest, PastThePointOfNoReturnTheCarCannotBeStopped) {
  StartChase();
  game->StartBot(Goal::Lose);
  ASSERT_TRUE(
      game->WaitFor([] { return Holds([](auto& level) { return level.IsGonnaLose(); }); }, kWholeChase));
  Level().GameFinished();  // As a full cone or the gun would.
  EXPECT_TRUE(Level().IsThatState(HelicopterState::None));
  game->Until("ReplayButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
}

TEST_F(HelicopterTest, TheFirstWinStandsWhenTheOtherWayToWinFollows) {
  StartChase();
  game->StartBot(Goal::Win);
  ASSERT_TRUE(
      game->WaitFor([] { return Holds([](auto& level) { return level.IsThatState(HelicopterState::Win); }); },
                    kWholeChase));
  Scenes::Find<HelicopterCarDamage>()->TakeDamage(1000);
  Level().GameFailed();
  EXPECT_FALSE(Level().settings.tutorial->IsActiveSelf()) << "the hint goes with the result";
  game->Until("NextButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("Rocket"), 1);
}

// Two ways to win, each by the pointer alone. The sight's middle on the car: the gun's tracers set it
// smoking at 70, burning at 30 and out at 0, with its tag gone, before the count fills.
TEST_F(HelicopterTest, TheGunBurnsOutACarHeldInTheSightsMiddle) {
  StartChase();
  game->StartBot(Goal::Win);
  AwaitWin();
  HelicopterCarDamage& car = Car();
  EXPECT_LE(car.Health(), 0);
  EXPECT_LT(Cone().Counter(), static_cast<float>(Cone().settings.maxCounter)) << "the gun got there first";
  EXPECT_TRUE(car.settings.blackMist->IsActiveSelf());
  EXPECT_TRUE(car.settings.engineFire->IsActiveSelf());
  for (const Handle<Node>& ui : car.settings.uis) EXPECT_FALSE(ui->IsActiveSelf());
  ExpectTheRocketThrowsTheCar();
  game->Until("NextButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("Rocket"), 1);
}

// The car held at the sight's rim, clear of the tracers: the count fills and wins with the car still whole.
TEST_F(HelicopterTest, TheCountWinsForACarHeldAtTheSightsRim) {
  heliWin = HeliWin::Cone;
  StartChase();
  game->StartBot(Goal::Win);
  AwaitWin();
  EXPECT_EQ(Cone().Counter(), static_cast<float>(Cone().settings.maxCounter));
  EXPECT_GT(Car().Health(), 30) << "not burning";
  for (const Handle<Node>& ui : Car().settings.uis) EXPECT_TRUE(ui->IsActiveSelf()) << "the tag stays up";
  ExpectTheRocketThrowsTheCar();
  game->Until("NextButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("Rocket"), 1);
}

// The thresholds are health, not shares of the most: with 50 at the most the first hit already smokes.
TEST_F(HelicopterTest, TheCarSmokesAndBurnsAtFixedHealthWhateverItsMost) {
  HelicopterRecords records = LoadHelicopterRecords();
  records.maxHealth = 50;
  StartChase(records);
  HelicopterCarDamage& car = Car();
  EXPECT_EQ(car.Health(), 50);
  car.TakeDamage(HelicopterDamageSender::kDamage);
  EXPECT_TRUE(car.settings.blackMist->IsActiveSelf());
  EXPECT_FALSE(car.settings.engineFire->IsActiveSelf());
  EXPECT_FLOAT_EQ(car.settings.fillbar->Value(), 47.5f / 50);
  car.TakeDamage(17.5f);
  EXPECT_TRUE(car.settings.engineFire->IsActiveSelf());
  EXPECT_TRUE(Level().IsThatState(HelicopterState::None));
}

// The player's chosen police car chases, and it is the only one of the twelve that is built.
TEST_F(HelicopterTest, ThePlayersChosenCarChasesAndIsTheOnlyOneBuilt) {
  Launch("Chase_Heli").Set("ChaseLevelIndex", "1");
  game->Set("SelectedCar", "5");
  AwaitChase();
  const std::vector<Handle<Node>>& cars = Level().settings.copCars;
  ASSERT_EQ(cars.size(), 12u);
  for (int i = 0; i < std::ssize(cars); ++i) {
    EXPECT_EQ(cars[i]->IsActiveSelf(), i == 5) << i;
    EXPECT_EQ(cars[i]->ChildCount() > 0, i == 5) << i;
  }
}

// A stored choice past the cars, as a save of another version might hold, chases with the first.
TEST_F(HelicopterTest, AChoiceOfCarThatNamesNoneChasesWithTheFirst) {
  StartChase();
  game->Play(Goal::Lose);
  DataModel::SelectedCar = 40;  // The save refuses it: only a value already loaded can hold it.
  game->Tap("ReplayButton");
  AwaitChase();
  const std::vector<Handle<Node>>& cars = Level().settings.copCars;
  for (int i = 0; i < std::ssize(cars); ++i) {
    EXPECT_EQ(cars[i]->IsActiveSelf(), i == 0) << i;
    EXPECT_EQ(cars[i]->ChildCount() > 0, i == 0) << i;
  }
}

TEST(HelicopterSpeed, KeepsItsBandsAndLeavesTheSpeedInTheGapBetweenTheFirstTwo) {
  const std::vector<std::pair<float, std::optional<float>>> bands = {
      {0, 15},    {1199, 15}, {1199.5f, std::nullopt}, {1200, 25}, {1550, 30}, {1600, 30},
      {1650, 45}, {5000, 45}};
  for (const auto& [squared, speed] : bands)
    EXPECT_EQ(HelicopterPathFollower::SpeedFor(squared), speed) << squared;
}

}  // namespace
}  // namespace kestrow::playtest
