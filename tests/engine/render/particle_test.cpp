#include "engine/render/particle_emitter.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using ParticleTest = EngineFixture;

TEST_F(ParticleTest, AnEffectPlaysAllItsLayersOutAndLeavesTheRulesRandomAlone) {
  RandomSource rules = Random();
  const Handle<ParticleEffect> flash = root.AddChild("Blast").Add<ParticleEmitter>(
      ParticleOptions{.burst = 5, .playOnEnable = false, .lifetime = 0.2f});
  auto& smoke = root.Named("Blast").AddChild("Smoke").Add<ParticleEmitter>(
      ParticleOptions{.rate = 20, .duration = 0.52f, .playOnEnable = false});
  flash->destroyWhenDone = true;
  RunFrames(2);
  EXPECT_FALSE(flash->IsPlaying());
  flash->Play();
  RunFrames();
  EXPECT_EQ(flash->ParticleCount(), 5);
  RunSeconds(0.8f);
  EXPECT_EQ(flash->ParticleCount(), 0);
  EXPECT_EQ(smoke.ParticleCount(), 10);
  RunSeconds(1);
  EXPECT_FALSE(flash);
  EXPECT_EQ(Random().Value(), rules.Value());
}

TEST_F(ParticleTest, ALoopRunsUntilStoppedAndStartsAfreshWhenShownAgain) {
  auto& fire = root.Add<ParticleEmitter>(ParticleOptions{.rate = 30, .loop = true, .prewarm = true});
  for (const float seconds : {0.02f, 3.0f}) {
    RunSeconds(seconds);
    EXPECT_NEAR(fire.ParticleCount(), 30, 2);
  }
  fire.Stop();
  RunSeconds(1.1f);
  EXPECT_FALSE(fire.IsPlaying());
  root.SetActive(false).SetActive(true);
  RunFrames();
  EXPECT_GT(fire.ParticleCount(), 0);
}

TEST(ParticleSwarm, FliesWithinItsConeAsItsBirthplaceIsTurnedAndScaled) {
  ParticleSwarm swarm({.burst = 50, .speed = 2, .direction = kForward, .spread = 10});
  swarm.Play(Pose{.euler = {0, 90, 0}, .scale = Vec3(3)}.Matrix());
  swarm.Advance(0.5f, Mat4(1));
  ASSERT_EQ(swarm.Particles().size(), 50u);
  for (const Particle& particle : swarm.Particles()) {
    EXPECT_LE(Angle(particle.position, kRight), 10.01f);
    EXPECT_NEAR(Length(particle.position), 3, 1e-3f);
  }
}

}  // namespace
}  // namespace kestrow
