/*
 * Plays effects in the scene and on a canvas and shakes cameras, then runs the clock to see that
 * each starts, shows and ends. What is checked is how many particles there are, whether the
 * emitter still exists, and how far a camera's view strays. The recipes' meshes are measured
 * directly, without playing them.
 */
#include "art/effects/camera_shake.h"
#include "art/effects/recipes.h"
#include "art/effects/ui_effects.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using Effects = EngineFixture;

TEST_F(Effects, ThoseThatPlayOnceClearThemselvesAwayAndTheOthersWhenStopped) {
  using enum Effect;
  for (const Effect effect : {Confetti, Sparkle, Dust, HitStars, Poof, Explosion, Twinkle, DustTrail, Smoke,
                              Fire, PepperSpray, Electric}) {
    SCOPED_TRACE(static_cast<int>(effect));
    const Handle<ParticleEmitter> played = PlayEffect(root, effect, {});
    RunSeconds(0.25f);
    EXPECT_GT(played->ParticleCount(), 0);
    RunSeconds(3.5f);
    // The handle turns false once its emitter is gone. The comparison relies on the enum's order:
    // the effects that end by themselves must come before Twinkle, those that go on until stopped
    // from Twinkle on.
    ASSERT_EQ(static_cast<bool>(played), effect >= Twinkle);
    if (played) played->Stop();
    RunSeconds(2);
    EXPECT_FALSE(played);
  }
}

// A car's smoke and a shot's puffs are clouds of overlapping balls near the camera, the most triangles of any
// effect in a chase: theirs are the same ball in at most three fifths of the triangles.
TEST_F(Effects, TheSmokesAndTheShotsPuffsAreTheSameBallInFewerTriangles) {
  using namespace effect_recipes;
  const SharedMesh ball = Puff();
  for (const Layers& layers : {Smoke(), Poof()}) {
    const SharedMesh& cloud = layers.front().mesh;
    ASSERT_TRUE(cloud);
    // Multiplying both sides keeps this in whole numbers: for a ball of 500 triangles, 300 pass
    // (1500 against 1500) and 301 do not.
    EXPECT_LE(cloud->triangles.size() * 5, ball->triangles.size() * 3);
    EXPECT_NEAR(Distance(cloud->ComputeBounds().Size(), ball->ComputeBounds().Size()), 0, 0.12f)
        << "a ball a unit across";
  }
}

TEST_F(Effects, AKeptOneWaitsForPlayAndOnScreenOutlastsAPause) {
  UiParticles& confetti = AddUiEffect(AddCanvas(root, "Canvas"), UiEffect::Confetti);
  // Scaled time stands still from here on, so the confetti can only run and finish on unscaled
  // time.
  Time::SetScale(0);
  RunFrames(5);
  EXPECT_EQ(confetti.ParticleCount(), 0);
  confetti.Play();
  RunFrames(5);
  EXPECT_GT(confetti.ParticleCount(), 0);
  RunFrames(200);
  EXPECT_FALSE(confetti.IsPlaying());
}

TEST_F(Effects, AShakeShowsOverADirectorAndLeavesNoTrace) {
  const Pose shot{.euler = {20, 30, 0}};
  root.AddChild("Shot", shot).Add<VirtualCamera>();
  for (const bool directed : {false, true}) {
    Node& node = root.AddChild("Camera", shot);
    Camera& camera = node.Add<Camera>();
    if (directed) node.Add<CameraDirector>();
    // For small angles the distance between two unit vectors is nearly the angle in radians, so
    // this is the stray in degrees. Roll about the view direction does not show in it.
    const auto stray = [&] { return Distance(node.Forward(), FromEuler(shot.euler) * kForward) * kRadToDeg; };
    for (int blow = 0; blow < 2; ++blow) {
      // The second blow lands three frames after the first, while that shake is still on.
      ShakeCamera(camera, 3);
      RunFrames(3);
      EXPECT_GT(stray(), 1) << directed;
    }
    RunSeconds(0.5f);
    EXPECT_LT(stray(), 0.01f) << directed;
  }
}

}  // namespace
}  // namespace kestrow
