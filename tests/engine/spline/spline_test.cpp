/*
 * Samples splines by distance along the curve, then lets a follower ride one that is placed in the
 * scene. Points must be evenly spaced however uneven the anchors are, and distances beyond the
 * ends must clamp or loop.
 */
#include "engine/spline/spline_path.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using SplineTest = EngineFixture;

TEST_F(SplineTest, PassesThroughUnevenAnchorsAtAnEvenSpeed) {
  // A span of 40 next to short ones, and an anchor given twice, whose span has no length.
  const Spline spline({{0, 0, 0}, {0, 0, 40}, {2, 0, 43}, {2, 0, 43}, {10, 3, 44}});
  for (const Vec3 anchor : spline.Anchors()) {
    EXPECT_THAT(spline.PointAt(spline.ClosestDistance(anchor)), IsNear(anchor));
  }
  for (float distance = 0; distance + 0.2f < spline.Length(); distance += 0.2f) {
    EXPECT_NEAR(Distance(spline.PointAt(distance), spline.PointAt(distance + 0.2f)), 0.2f, 0.01f) << distance;
  }
}

TEST_F(SplineTest, StopsOrLoopsBeyondItsEnds) {
  const Spline line({{0, 0, 0}, {10, 0, 0}});
  EXPECT_THAT(line.PointAt(12), IsNear({10, 0, 0}));
  EXPECT_THAT(line.PointAt(-1), IsNear({0, 0, 0}));
  EXPECT_THAT(line.DirectionAt(12), IsNear(kRight));
  const Spline ring({kRight, kForward, -kRight, -kForward}, true);
  // A quarter back from the start is three quarters round, the fourth anchor; 2.25 rounds end on
  // the second.
  EXPECT_THAT(ring.PointAt(-ring.Length() / 4, EndOfPath::Loop), IsNear(-kForward));
  EXPECT_THAT(ring.PointAt(ring.Length() * 2.25f, EndOfPath::Loop), IsNear(kForward));
  // A single anchor has length 0, which looping must cope with; no anchors at all still give a
  // direction.
  EXPECT_THAT(Spline({kUp}).PointAt(3, EndOfPath::Loop), IsNear(kUp));
  EXPECT_THAT(Spline().DirectionAt(3), IsNear(kForward));
}

TEST_F(SplineTest, AFollowerTravelsAPlacedPathWhoseAnchorsMove) {
  SplinePath& path = root.AddChild("Road", {.position = kUp, .euler = {0, 90, 0}})
                         .Add<SplinePath>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}});
  Node& car = root.AddChild("Car");
  PathFollower& follower = car.Add<PathFollower>();
  follower.path = path;
  follower.speed = 4;
  // Moving an anchor changes the length before the car, so its distance is found anew from where
  // it stands.
  path.changed.Add([&] { follower.distance = path.ClosestDistance(car.Position()); });
  RunSeconds(1);
  EXPECT_THAT(car.Position(), IsNear({4, 1, 0}));
  EXPECT_THAT(car.Forward(), IsNear(kRight));

  // The road now runs from x = -10 to 10, and the car at x = 4 is 14 along. Three more seconds
  // would make 26, past the end at 20, so it stops there.
  path.MoveAnchor(0, {-10, 1, 0});
  EXPECT_NEAR(follower.distance, 14, 1e-3f);
  RunSeconds(3);
  EXPECT_THAT(car.Position(), IsNear({10, 1, 0}));
}

}  // namespace
}  // namespace kestrow
