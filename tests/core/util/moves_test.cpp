/*
 * Runs the movement routines, pose helpers and drag control on one node and compares its pose at
 * chosen frames. The node hangs under a moved and turned parent, so most expectations depend on
 * the space in which a value is given. Routines are started on a host component and advance with
 * the frames, 60 to a second. The drag tests feed presses and moves in pixels and call the drag
 * from the host's update and physics step.
 */
#include "core/util/motion/moves.h"

#include "core/util/motion/drag_movement.h"
#include "core/util/motion/position_rotation_values.h"
#include "core/util/motion/positions.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace kestrow {
namespace {

using namespace QivUtils;

/// The parent is moved and turned, so that local and world space cannot be mistaken for each other.
class MovesTest : public EngineFixture {
 protected:
  Probe& host = root.Add<Probe>();
  // The quarter turn maps the axes: local x points along world -z, and local z along world x. So
  // local (2, 0, 0) is world (10, 0, -2).
  Node& node = root.AddChild("Parent", {.position = {10, 0, 0}, .euler = {0, 90, 0}}).AddChild("Mover");
};

TEST_F(MovesTest, EachMovePassesItsMidpointAndArrives) {
  struct Row {
    Routine move;
    Pose halfway, end;  ///< Local.
  };
  Node& other = root.AddChild("Other", {.position = {10, 4, 0}, .euler = {0, 130, 0}});
  // Targets are in world space unless Space::Local is given, while the expected poses are local: a
  // world turn of 150 less the parent's 90 is 60. Turning to 320 takes the short way, through -20
  // to -40. InQuad is at 0.5 * 0.5 = 0.25 of the way halfway through, so at 1 of 4. OutBack would
  // be past its target by then, but the move is held at 4.
  Row rows[] = {
      {QivUtils::MoveTo(node, {10, 0, -2}, 1), {.position = {1, 0, 0}}, {.position = {2, 0, 0}}},
      {QivUtils::MoveTo(node, {0, 0, 2}, 1, {}, Space::Local),
       {.position = {0, 0, 1}},
       {.position = {0, 0, 2}}},
      {ScaleTo(node, {3, 3, 3}, 1), {.scale = {2, 2, 2}}, {.scale = {3, 3, 3}}},
      {RotateTo(node, {0, 320, 0}, 1, {}, Space::Local), {.euler = {0, -20, 0}}, {.euler = {0, -40, 0}}},
      {RotateToWithQuaternion(node, Quat(), 1), {.euler = {0, -45, 0}}, {.euler = {0, -90, 0}}},
      {MoveRotateTo(node, {10, 2, 0}, {0, 150, 0}, 1), {{0, 1, 0}, {0, 30, 0}}, {{0, 2, 0}, {0, 60, 0}}},
      {MoveRotateToEased(node, {4, 0, 0}, {}, 1, Ease::InQuad, {}, Space::Local), {{1, 0, 0}}, {{4, 0, 0}}},
      {MoveRotateToEased(node, {4, 0, 0}, {}, 1, Ease::OutBack, {}, Space::Local), {{4, 0, 0}}, {{4, 0, 0}}},
      {TranslateByTransform(node, other, 1), {{0, 2, 0}, {0, 20, 0}}, {{0, 4, 0}, {0, 40, 0}}}};

  const auto expectAt = [&](const Pose& pose) {
    EXPECT_THAT(node.LocalPosition(), IsNear(pose.position));
    EXPECT_THAT(node.LocalScale(), IsNear(pose.scale));
    EXPECT_LT(Angle(node.LocalRotation(), FromEuler(pose.euler)), 0.1f);
  };
  for (Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    // Each row starts from the same rest pose, whatever the row before left behind.
    node.SetLocalPose({});
    host.StartRoutine(std::move(row.move));
    RunFrames(30);
    expectAt(row.halfway);
    // 30 + 32 frames are two more than the second the move takes, so it has surely arrived.
    RunFrames(32);
    expectAt(row.end);
  }
}

TEST_F(MovesTest, AMoveNotesItsStartAfterItsDelayAndEvenAnInstantOneTakesAFrame) {
  bool done = false;
  host.StartRoutine(QivUtils::MoveTo(
      node, {0.1f, 0, 0}, 0, {.delayBeforeStart = 0.5f, .onComplete = [&] { done = true; }}, Space::Local));
  // Moved after the routine has started but during its delay. The routine must leave the node
  // alone until the delay is over.
  SetLocalPosX(node, 700);
  RunFrames(30);
  EXPECT_EQ(node.LocalPosition().x, 700);
  EXPECT_FALSE(done);
  RunFrames();
  // An exact comparison: the end must be assigned as given, since blending from 700 could leave a
  // rounding error.
  EXPECT_EQ(node.LocalPosition().x, 0.1f);
  EXPECT_TRUE(done);
}

TEST_F(MovesTest, AShakeStaysNearAndReturnsAndItsPausesLengthenIt) {
  const Vec3 start = node.Position();
  const RoutineHandle shake =
      host.StartRoutine(ObjectShake(node, {.delayBetweenShakes = 0.1f, .time = 0.11f}));
  RunSeconds(0.6f);
  // Only the shaking counts towards the 0.11 s. With a pause of 0.1 s between shakes the whole
  // takes far longer, and is still running at 0.6 s.
  EXPECT_TRUE(shake.IsRunning());
  EXPECT_THAT(Distance(node.Position(), start), testing::AllOf(testing::Gt(0.01f), testing::Le(0.5f)));
  RunSeconds(0.2f);
  EXPECT_THAT(node.Position(), IsNear(start));
}

TEST_F(MovesTest, AnEndlessSignSwaysWhileATimedOneDrifts) {
  Node& timed = root.AddChild("Timed");
  // A duration of 0 means without end. After 1 s at this speed the sine is at its peak, so the
  // sign stands its full 0.1 from the start.
  host.StartRoutine(ShakeSign(node, 0, kPi / 2, 0.1f));
  host.StartRoutine(ShakeSign(timed, 0.5f, kPi / 2, 0.1f));
  RunSeconds(1);
  EXPECT_THAT(node.Position(), IsNear({10, 0, 0.1f}));
  // The timed one ends about 1.1 away, eleven times its swing, because it does not sway about its
  // starting place.
  EXPECT_NEAR(timed.Position().z, 1.1f, 0.1f);
}

TEST_F(MovesTest, SettersChangeOneCoordinate) {
  // Local setters are checked by world position: local x of 5 lowers world z by 5, and local z of
  // 5 raises world x from 10 to 15.
  const std::pair<void (*)(Node&, float), Vec3> rows[] = {
      {SetGlobalPosX, {5, 0, 0}},  {SetGlobalPosY, {10, 5, 0}}, {SetGlobalPosZ, {10, 0, 5}},
      {SetLocalPosX, {10, 0, -5}}, {SetLocalPosY, {10, 5, 0}},  {SetLocalPosZ, {15, 0, 0}}};
  for (const auto& [set, world] : rows) {
    set(node.SetLocalPose({}), 5);
    EXPECT_THAT(node.Position(), IsNear(world));
  }
}

TEST_F(MovesTest, PosesAreRestoredInTheSpaceAskedForAndBlendAsPlainNumbers) {
  node.SetLocalPose({.position = {0, 1, 0}, .euler = {0, -10, 0}});
  const PositionRotationValues world(node), local(node, true);
  EXPECT_EQ(local.ToString(), "Position: (0.00, 1.00, 0.00), Rotation: (0.00, 350.00, 0.00)");
  // World values put back in world space restore the old local pose, even though the node was
  // reset in between.
  world.ReSetTransformValues(node.SetLocalPose({}));
  EXPECT_THAT(node.LocalEuler(), IsNear(local.Rotation, 0.01f));
  // The same numbers taken as local ones are copied without conversion, so the parent's offset of
  // 10 turns up in local x.
  world.ReSetTransformValues(node, true);
  EXPECT_THAT(node.LocalPosition(), IsNear({10, 1, 0}));

  const PositionRotationValues open({0, 3, 0}, {0, 10, 0});
  // Angles blend as plain numbers: halfway between 350 and 10 is 180, not the 0 that the short way
  // round would give.
  EXPECT_EQ(PositionRotationValues::Lerp(local, open, 0.5f).Rotation.y, 180);
  // A factor above 1 is clamped, so the height stops at 3.
  EXPECT_EQ(PositionRotationValues::Lerp(local, open, 2).Position.y, 3);
  EXPECT_EQ(PositionRotationValues::Lerp(local, world, open, 0).Position.y, 2);
}

class DragTest : public MovesTest {
 protected:
  DragTest() {
    // The drag is no component, so it moves only when the host passes on its update and its
    // physics step.
    host.on["update"] = [this] { drag.MyUpdate(); };
    host.on["step"] = [this] { drag.MyPhysicsStep(); };
  }

  // With a divider of 100, a drag of 100 pixels is worth one unit.
  DragMovement drag{
      node,
      {.xMin = -3, .xMax = 3, .yMin = -2, .yMax = 2, .interpolationDivider = 100, .interpolationSpeed = 10}};
};

TEST_F(DragTest, EachTypeDrivesItsTwoAxesFromWhereThePressFoundThem) {
  using enum DragMovement::MovementType;
  // The first letter names the axis that follows the pointer sideways, the second the one that
  // follows it up and down. The move of +500, -100 pixels is +5 and -1 units, so from 1 the first
  // axis is clamped to 3 and the second reaches 0. The x limits go with the sideways motion and
  // not with the node's x: YZ takes y to 3, beyond yMax.
  const std::pair<DragMovement::MovementType, Vec3> rows[] = {
      {XY, {3, 0, 1}}, {XZ, {3, 1, 0}}, {YZ, {1, 3, 0}}, {YX, {0, 3, 1}}, {ZX, {0, 1, 3}}, {ZY, {1, 0, 3}}};
  for (const auto& [type, end] : rows) {
    drag.options.movementType = type;
    node.SetLocalPosition({1, 1, 1});
    Press({500, 500});
    MoveTo({1000, 400});
    RunSeconds(1);
    Release();
    EXPECT_THAT(node.LocalPosition(), IsNear(end));
  }
}

TEST_F(DragTest, ItEasesOnlyWhileHeldAndUnlockedAndALockedDragMissesTheRelease) {
  // Negated, a move of 100 pixels to the left aims at x = +1, which three frames of easing reach
  // only in part.
  drag.options.isNegatedX = true;
  Press({500, 500});
  MoveTo({400, 500});
  RunFrames(3);
  const float partWay = node.LocalPosition().x;
  EXPECT_THAT(partWay, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.6f)));

  drag.isInputLocked = true;
  Release();
  RunFrames(10);
  EXPECT_EQ(node.LocalPosition().x, partWay);
  EXPECT_TRUE(drag.IsInputDown());
  drag.isInputLocked = false;
  // The release during the lock went unseen, so the input still counts as down; a whole new press
  // and release clears it.
  Tap({0, 0});
  EXPECT_FALSE(drag.IsInputDown());
}

// The chases' and the tank's steering: a press that does not move still drifts by the range's width, and a
// steering across the road leaves the other axes where they are.
TEST_F(DragTest, ASteeringTakesTheRangesWidthOffEachDrag) {
  struct Row {
    DragMovement::Options options;
    Vec2 move;
    Vec3 end;
    Vec2 travel;
  };
  DragMovement::Options tank = drag.options;
  // The tank loses the range's width on both axes: 6 / 100 = 0.06 in x and 4 / 100 = 0.04 in y.
  // Its 100 pixels a side thus give 0.94 and 0.96.
  tank.isNegatedX = tank.rangeOffTravel = true;
  const Row rows[] = {
      {DragMovement::AcrossTheRoad(-3, 3, 100, 10), {0, 0}, {0.94f, 1, 1}, {-0.06f, 0}},
      {DragMovement::AcrossTheRoad(-3, 3, 100, 10), {150, 300}, {2.44f, 1, 1}, {1.44f, 3}},
      {DragMovement::AcrossTheRoad(-3, 3, 100, 10), {900, 0}, {3, 1, 1}, {8.94f, 0}},
      {tank, {-100, 100}, {1.94f, 1.96f, 1}, {0.94f, 0.96f}},
  };
  for (const Row& row : rows) {
    drag.options = row.options;
    node.SetLocalPosition({1, 1, 1});
    Press({500, 500});
    MoveTo(Vec2(500, 500) + row.move);
    RunSeconds(2);
    Release();
    EXPECT_THAT(node.LocalPosition(), IsNear(row.end));
    // Travel is not clamped to the range: 900 pixels give 9 - 0.06 = 8.94, while the node stops at
    // 3.
    EXPECT_NEAR(drag.Travel().x, row.travel.x, 1e-4f);
    EXPECT_NEAR(drag.Travel().y, row.travel.y, 1e-4f);
  }
}

TEST_F(DragTest, ARotatingDragLeansIntoItsMotionAndStraightensOnArrival) {
  // Moved out from under the turned parent, the node has a world angle that is its lean alone.
  node.SetParent(root, Keep::LocalPose);
  drag.options.isRotating = true;
  Press({500, 500});
  MoveTo({800, 500});
  RunFrames(2);
  EXPECT_NEAR(node.Euler().y, 10, 3);
  RunSeconds(2);
  EXPECT_THAT(node.Forward(), IsNear(kForward));
}

}  // namespace
}  // namespace kestrow
