/*
 * Takes points from the world to the screen and back, so that each direction checks the other,
 * with known centres and corners to pin the scale. The last test follows which camera counts as
 * the main one while cameras are added, destroyed and switched off.
 */
#include "engine/render/camera.h"

#include "engine/frame/screen.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using CameraTest = EngineFixture;

TEST_F(CameraTest, ScreenPointsAndRaysAgreeInEitherProjectionAndAViewport) {
  Camera& camera = root.AddChild("Camera", {.position = {1, 5, -6}, .euler = {30, 20, 5}}).Add<Camera>();
  camera.viewport = {{0, 0.5f}, {1, 1}};
  const Node& node = camera.GetNode();
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    // The viewport is the upper half of a 1080 by 1920 screen, so its centre is at 0.75 * 1920 =
    // 1440; z is the distance ahead of the camera.
    EXPECT_THAT(camera.WorldToScreen(node.ToWorld({0, 0, 7})), IsNear({540, 1440, 7}, 0.01f));
    const Vec3 point = node.ToWorld({1, 2, 9}), onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.x, 540);
    EXPECT_GT(onScreen.y, 1440);
    EXPECT_THAT(camera.ScreenToWorld(onScreen, onScreen.z), IsNear(point));
    const Ray ray = camera.ScreenRay(onScreen);
    // Measured from the ray's own origin, since orthographic rays do not all start at one point.
    EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point));
    EXPECT_TRUE(camera.Sees(point));
    EXPECT_FALSE(camera.Sees(node.ToWorld({0, 0, -7})));
  }
}

TEST_F(CameraTest, EveryWindowShapeKeepsTheAuthoredFrameRoundTheCentre) {
  Camera& camera = root.Add<Camera>();
  const Vec3 corner = camera.ScreenToWorld({1080, 1920}, 10);
  // Width over height is 0.45, 0.75 and 1.78 against the authored 0.5625, so one window is
  // narrower and two are wider.
  for (const glm::ivec2 window : {glm::ivec2(450, 1000), {900, 1200}, {1600, 900}}) {
    Screen::SetWindowPixels(window.x, window.y);
    EXPECT_THAT(camera.WorldToScreen(corner), IsNear({Screen::Size() * 0.5f + Vec2(540, 960), 10}, 0.1f));
  }
}

TEST_F(CameraTest, MainIsTheLastActivatedOfTheLowestOrder) {
  Camera& home = root.AddChild("Home").Add<Camera>();
  Camera& level = root.AddChild("Level").Add<Camera>();
  // Activated last of all, yet never the main one, because its order is above that of the other
  // two.
  root.AddChild("Inset").Add<Camera>().order = 1;
  EXPECT_EQ(Camera::Main(), &level);
  level.GetNode().DestroyNow();
  EXPECT_EQ(Camera::Main(), &home);
  root.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace kestrow
