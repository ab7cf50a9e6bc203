/*
 * Places virtual cameras in a scene and checks where the director puts the real camera. Shot adds
 * a candidate, the director chooses among them, and the results are read from eye and camera after
 * running frames.
 */
#include "engine/animation/virtual_camera.h"

#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class VirtualCameraTest : public EngineFixture {
 protected:
  VirtualCamera& Shot(const Pose& pose = {}) { return root.AddChild("Shot", pose).Add<VirtualCamera>(); }

  Node& eye = root.AddChild("Camera");
  Camera& camera = eye.Add<Camera>();
  CameraDirector& director = eye.Add<CameraDirector>();
};

TEST_F(VirtualCameraTest, CutsToTheFirstShotAndBlendsToAHigherPriorityWithALevelHorizon) {
  VirtualCamera& table = Shot({.position = {10, 0, 0}, .euler = {40, 120, 0}});
  table.fieldOfView = 30;
  Shot({.position = {2, 0, 0}, .euler = {40, 0, 0}});
  Scenes::Open("Other").AddRoot("Stranger").Add<VirtualCamera>().priority = 99;
  RunFrames();
  // The two shots have equal priority and the later one wins. The shot in the other scene has no
  // say, even at 99.
  EXPECT_THAT(eye.Position(), IsNear({2, 0, 0}));

  table.priority = 20;
  RunFrames(30);
  // Half of the blend has passed: midway from 2 to 10 is 6, and a field of view between 50 and 30
  // is 40.
  EXPECT_THAT(eye.Position(), IsNear({6, 0, 0}));
  EXPECT_NEAR(camera.fieldOfView, 40, 0.01f);
  RunFrames(15);
  EXPECT_NEAR(eye.Right().y, 0, 1e-4f);

  const Vec3 interruptedAt = eye.Position();
  table.GetNode().DestroyNow();
  RunFrames();
  // The blend back has to start from the interrupted position, although the shot it came from is
  // gone.
  EXPECT_THAT(eye.Position(), IsNear(interruptedAt, 0.02f));
  RunSeconds(1);
  EXPECT_THAT(eye.Position(), IsNear({2, 0, 0}));
  EXPECT_EQ(camera.fieldOfView, 50);

  director.blendTime = 0;
  Shot({.position = kUp});
  RunFrames();
  EXPECT_THAT(eye.Position(), IsNear(kUp));
}

TEST_F(VirtualCameraTest, FollowsAndLooksAtItsTargets) {
  Node& car = root.AddChild("Car", {.position = {10, 0, 0}, .euler = {0, 90, 0}});
  VirtualCamera& chase = Shot();
  chase.follow = chase.lookAt = car;
  chase.followOffset = {0, 3, -4};
  chase.turnsWithTarget = true;
  chase.damping = 0.5f;
  RunFrames();
  // The car faces right, so 4 behind it means 4 less in x. The first frame goes there without
  // damping.
  EXPECT_THAT(eye.Position(), IsNear({6, 3, 0}));
  EXPECT_THAT(eye.Forward(), IsNear({0.8f, -0.6f, 0}));

  car.SetPosition({20, 0, 0});
  RunSeconds(0.5f);
  // The wanted x is now 16. After one damping time 1/e of the gap of 10 remains: 16 - 3.68 =
  // 12.32.
  EXPECT_NEAR(eye.Position().x, 12.32f, 0.01f);
}

}  // namespace
}  // namespace kestrow
