/*
 * Checks how road pieces are laid ahead of whoever is followed, how lanes map to x, and how
 * traffic cars start, stop, crash and change lanes. Both kinds of road number their slots from the
 * start and fill them in turn, so with the four pieces used here slot n is taken by piece n mod 4
 * and lies at start + n x length. The fixtures build everything under the engine's root, and tile
 * roads and cars are reset once before a test gets them.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/common/road/chase_road.h"
#include "minigames/common/road/road_lanes.h"
#include "minigames/common/road/road_tiles.h"
#include "minigames/common/road/traffic_driver.h"
#include "minigames/common/road/traffic_wrecks.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

TEST(RoadLanesTest, LanesAreCentredOnTheRoadAndAnyXBelongsToTheNearest) {
  const RoadLanes three{.count = 3};
  EXPECT_FLOAT_EQ(three.X(0), -3);
  EXPECT_FLOAT_EQ(three.X(1), 0);
  EXPECT_FLOAT_EQ(three.X(2), 3);
  EXPECT_EQ(three.Nearest(-1.4f), 1);
  EXPECT_EQ(three.Nearest(-1.6f), 0);
  EXPECT_EQ(three.Nearest(-40), 0) << "off the road, the nearest lane";
  EXPECT_EQ(three.Nearest(40), 2);
  EXPECT_FLOAT_EQ(RoadLanes{.count = 2}.X(0), -1.5f);
}

class RoadTilesTest : public EngineFixture {
 protected:
  RoadTiles& Road(RoadTilesSettings settings, int tiles) {
    for (int i = 0; i < tiles; ++i) settings.tiles.push_back(root.AddChild("Tile" + std::to_string(i)));
    auto& road = root.Add<RoadTiles>(std::move(settings));
    road.Reseting();
    return road;
  }
  std::vector<float> Zs(const RoadTiles& road) const {
    std::vector<float> zs;
    for (const Handle<Node>& tile : road.settings.tiles) zs.push_back(tile->LocalPosition().z);
    return zs;
  }
};

TEST_F(RoadTilesTest, TheTileFurthestBackMovesAheadAsTheDriverPassesEachLength) {
  Node& car = root.AddChild("Car");
  RoadTiles& road = Road({.length = 72, .start = -15, .follow = car, .recycleAt = 72}, 4);
  EXPECT_THAT(Zs(road), ElementsAre(-15, 57, 129, 201));

  // The n-th move falls due when the car reaches n x 72, so at 71.9 nothing moves however many
  // frames run, and at exactly 72 tile 0 goes from -15 to 273.
  car.SetPosition(kForward * 71.9f);
  RunFrames(3);
  EXPECT_EQ(road.Recycled(), 0);
  car.SetPosition(kForward * 72.0f);
  RunFrames();
  EXPECT_THAT(Zs(road), ElementsAre(273, 57, 129, 201)) << "72 x 4 - 15: the road goes on without a seam";

  car.SetPosition(kForward * 300.0f);  // Far ahead at once: one tile a step, in order.
  RunFrames();
  const int afterOneFrame = road.Recycled();
  RunSeconds(1);
  EXPECT_GT(road.Recycled(), afterOneFrame);
  EXPECT_EQ(road.Recycled(), 4) << "up to z 360, where the next would go";
  EXPECT_THAT(Zs(road), ElementsAre(273, 345, 417, 489));

  car.SetPosition(kForward * 860.0f);  // A follow changed to someone far ahead: laid about him at once.
  // 860 is past 11 lengths of 72, so the road now holds slots 11 to 14: slot 11 is tile 3 at -15 +
  // 11 x 72 = 777, and slot 12 is tile 0 at 849. No frame runs here; the call makes the
  // outstanding moves itself.
  road.LayAhead();
  EXPECT_EQ(road.Recycled(), 11);
  EXPECT_THAT(Zs(road), ElementsAre(849, 921, 993, 777)) << "from behind him to well ahead";

  road.Reseting();
  EXPECT_THAT(Zs(road), ElementsAre(-15, 57, 129, 201));
  EXPECT_EQ(road.Recycled(), 0);
}

TEST_F(RoadTilesTest, ALevelMayLayTheNextSlotItselfAndLayMoreAtTheStartThanItHasTiles) {
  // Slots 0 to 4 go over four tiles, so tile 0 ends at 4 x 50 = 200. LayNext goes on with slot 5,
  // which is tile 1 at 250. Laid counts slots and not tiles, hence 6.
  RoadTiles& road = Road({.length = 50, .laidAtReset = 5}, 4);
  EXPECT_THAT(Zs(road), ElementsAre(200, 50, 100, 150)) << "the fifth slot takes the first tile again";
  road.LayNext();
  EXPECT_THAT(Zs(road), ElementsAre(200, 250, 100, 150));
  EXPECT_EQ(road.Laid(), 6);
}

class RollingRoadTest : public EngineFixture {
 protected:
  // Pieces start where slots 0 to 3 belong, and Zs lists them by piece, not by distance. With 0
  // slots the road has no end.
  RollingRoad& Road(int slots) {
    RollingRoad::Settings settings{.start = -30, .length = 72, .behind = 24, .slots = slots, .watcher = eye};
    for (int i = 0; i < 4; ++i) {
      pieces.push_back(&root.AddChild("Piece", {.position = kForward * (-30 + 72.0f * i)}));
      settings.pieces.emplace_back(*pieces.back());
    }
    return root.Add<RollingRoad>(std::move(settings));
  }
  std::vector<float> Zs() const {
    std::vector<float> zs;
    for (const Node* piece : pieces) zs.push_back(piece->LocalPosition().z);
    return zs;
  }
  /// Where the watcher is, after the frame that sees it there.
  void WatchFrom(float z) {
    eye.SetPosition(kForward * z);
    RunFrames();
  }

  Node& eye = root.AddChild("Camera");
  std::vector<Node*> pieces;
};

TEST_F(RollingRoadTest, APieceMovesAheadOnceTheWatcherIsWellPastItsEndAndComesBackForAReplay) {
  RollingRoad& road = Road(0);
  WatchFrom(65.9f);
  EXPECT_THAT(Zs(), ElementsAre(-30, 42, 114, 186)) << "the first piece ends at 42: 24 behind is 66";
  WatchFrom(66);
  EXPECT_THAT(Zs(), ElementsAre(258, 42, 114, 186));
  EXPECT_EQ(road.FirstSlot(), 1);

  WatchFrom(1000);  // Far ahead at once: laid round it in one frame.
  // Slot k is left behind at 66 + 72k, so at 1000 slots 0 to 12 are gone: slot 13 is piece 1 at
  // 906, and slot 16 is piece 0 at 1122.
  EXPECT_THAT(Zs(), ElementsAre(1122, 906, 978, 1050));
  WatchFrom(0);  // The camera put back at the start.
  EXPECT_THAT(Zs(), ElementsAre(-30, 42, 114, 186));
}

TEST_F(RollingRoadTest, AtTheRoadsEndTheLastPiecesStayAsTheWatcherGoesOn) {
  RollingRoad& road = Road(6);
  WatchFrom(500);
  // A road without an end would begin at slot 7 by now, but six slots and four pieces hold the
  // first one at 6 - 4 = 2.
  EXPECT_EQ(road.FirstSlot(), 2) << "slots 2 to 5, the last four";
  EXPECT_THAT(Zs(), ElementsAre(258, 330, 114, 186));
  WatchFrom(5000);
  EXPECT_THAT(Zs(), ElementsAre(258, 330, 114, 186));
}

class TrafficDriverTest : public EngineFixture {
 protected:
  TrafficDriver& Car(TrafficDriverSettings settings, Vec3 at = {}) {
    Node& node = root.AddChild("Car", {.position = at});
    AddWreck(node);
    settings.animator = node.Add<Animator>(
        WreckGraph({{.name = "SpinL", .clip = WreckSpin(-1)}, {.name = "SpinR", .clip = WreckSpin(1)}}));
    auto& car = node.Add<TrafficDriver>(std::move(settings));
    car.Reseting();
    return car;
  }
};

TEST_F(TrafficDriverTest, ItDrivesOnAsTheLevelAllowsAndACrashStopsItOnceUntilTheReset) {
  bool allowed = true;
  TrafficDriver& car =
      Car({.speed = 10, .perPhysicsStep = true, .mayDrive = [&] { return allowed; }}, {3, 0, 5});
  int crashes = 0;
  car.crashed.Add([&] { ++crashes; });

  RunSeconds(1);
  EXPECT_NEAR(car.GetNode().Position().z, 15, 0.3f);
  allowed = false;
  const float held = car.GetNode().Position().z;
  RunSeconds(0.5f);
  EXPECT_EQ(car.GetNode().Position().z, held);
  // Driving is allowed again before the crash, so that standing still afterwards can only come
  // from the wreck.
  allowed = true;

  EXPECT_TRUE(car.Crash("SpinR"));
  EXPECT_FALSE(car.Crash("SpinL")) << "a wreck is not knocked out again";
  EXPECT_EQ(crashes, 1);
  EXPECT_EQ(car.settings.animator->CurrentState(), "SpinR");
  const float stopped = car.GetNode().Position().z;
  RunSeconds(0.5f);
  EXPECT_EQ(car.GetNode().Position().z, stopped);

  car.Reseting();
  EXPECT_THAT(car.GetNode().Position(), IsNear({3, 0, 5}));
  EXPECT_FALSE(car.IsCrashed());
  EXPECT_EQ(car.settings.animator->CurrentState(), "Default");
  EXPECT_TRUE(car.IsMoving());
}

TEST_F(TrafficDriverTest, TheLevelsPaceAndSayTakeOverFromTheStartingOnesWhichTheSettingsKeep) {
  TrafficDriver& car = Car({.speed = 10, .perPhysicsStep = true, .mayDrive = [] { return true; }});
  car.SetSpeed(4);
  RunSeconds(1);
  EXPECT_NEAR(car.GetNode().Position().z, 4, 0.2f);
  car.SetMayDrive([] { return false; });
  const float held = car.GetNode().Position().z;
  RunSeconds(0.5f);
  EXPECT_EQ(car.GetNode().Position().z, held);
  EXPECT_EQ(car.settings.speed, 10);
  EXPECT_TRUE(car.settings.mayDrive());
}

TEST_F(TrafficDriverTest, AWaitingCarGoesWhenItsTriggerMeetsTheTagAndNoneOther) {
  TrafficDriver& car = Car({.speed = 10, .startsMoving = false});
  Node& line = root.AddChild("Trigger", {.position = kForward * 20.0f});
  line.Add<BoxCollider>(Vec3(10, 4, 1)).isTrigger = true;
  auto& start = line.Add<TrafficStart>();
  start.tag = "EnemyCar";
  start.group = {car};
  const auto drive = [&](const char* tag) {
    // The body spends two frames at the origin, clear of the trigger at z 20, so that the trigger
    // sees it arrive.
    Node& other = root.AddChild(tag);
    other.tag = tag;
    other.Add<BoxCollider>(Vec3(2));
    RunFrames(2);
    other.SetPosition(kForward * 20.0f);
    RunSeconds(0.3f);
  };
  drive("Car");
  EXPECT_FALSE(car.IsMoving());
  EXPECT_EQ(car.GetNode().Position().z, 0);
  drive("EnemyCar");
  EXPECT_TRUE(car.IsMoving());
  EXPECT_GT(car.GetNode().Position().z, 0);
}

TEST_F(TrafficDriverTest, ALaneChangeTurnsTheNoseIntoTheMoveAndEndsStraightInTheNewLane) {
  TrafficDriver& car = Car({.speed = 10});
  // The slide takes 1 second for 3 units. The nose is looked at halfway, then 0.2 s after the end,
  // when x and heading must both have settled.
  car.SlideTo(3, 1);
  RunSeconds(0.5f);
  EXPECT_GT(car.GetNode().Position().x, 1);
  EXPECT_GT(car.GetNode().Forward().x, 0.1f);
  RunSeconds(0.7f);
  EXPECT_THAT(car.GetNode().Position().x, testing::FloatNear(3, 1e-4f));
  EXPECT_NEAR(car.GetNode().Forward().x, 0, 1e-4f);
}

}  // namespace
}  // namespace kestrow
