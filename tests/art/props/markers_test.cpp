/*
 * Stages markers in a running engine and reads their scale, height and shadow flag after some
 * simulated time.
 */
#include "art/props/markers.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using MarkersTest = EngineFixture;

TEST_F(MarkersTest, AQuestionMarkWaitsSmallUntilTheCameraComesNearAndThenSwells) {
  Node& eye = root.AddChild("Camera", {.position = {0, 2, -30}});
  eye.Add<Camera>();
  Node& watched = AddQuestionMark(root, {0, 2, 0}, 10.0f);
  Node& plain = AddQuestionMark(root, {3, 2, 0});
  RunSeconds(1);
  // The camera is 30 units away, outside this marker's range of 10; at 9 units it is inside and
  // the marker swells to 1.15. A marker given no range stands at 1.
  EXPECT_FLOAT_EQ(watched.LocalScale().x, 0.6f);
  EXPECT_FLOAT_EQ(plain.LocalScale().x, 1);

  eye.SetLocalPosition({0, 2, -9});
  RunSeconds(1);
  EXPECT_NEAR(watched.LocalScale().x, 1.15f, 1e-3f);
}

TEST_F(MarkersTest, MarkersBobAndCastNoShadow) {
  Node& arrow = AddTutorialArrow(root);
  Node& sign = arrow.Named("Arrow");
  EXPECT_FALSE(sign.Require<MeshRenderer>().castsShadow);
  RunSeconds(0.4f);
  EXPECT_NEAR(sign.LocalPosition().y, 0.45f, 0.05f);
}

}  // namespace
}  // namespace kestrow
