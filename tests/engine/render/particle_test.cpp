/*
 * Runs particle effects through simulated time and checks how many particles live, where they fly
 * and what they hit. Most tests add emitters to the fixture's scene, start them and let frames
 * pass; one drives a ParticleSwarm directly, without a scene. Counts follow from rate, duration
 * and lifetime, and hits arrive through a callback that gathers them for checking afterwards. Hits
 * are told of while frames run, so the callback has to be added before those frames.
 */
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using ParticleTest = EngineFixture;

TEST_F(ParticleTest, AnEffectPlaysAllItsLayersOutAndLeavesTheRulesRandomAlone) {
  // A copy of the shared source as it stands now. If the effect drew even one number from the
  // original, the two would give different values at the end.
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
  // 20 a second for 0.52 seconds is 10.4, so 10 whole particles are born. They outlive the flash,
  // and the effect has to wait for them before it is destroyed.
  EXPECT_EQ(smoke.ParticleCount(), 10);
  RunSeconds(1);
  // The handle turns empty once its target is gone. The plain reference to the smoke cannot tell,
  // so it is not read from here on.
  EXPECT_FALSE(flash);
  EXPECT_EQ(Random().Value(), rules.Value());
}

TEST_F(ParticleTest, ALoopRunsUntilStoppedAndStartsAfreshWhenShownAgain) {
  auto& fire = root.Add<ParticleEmitter>(ParticleOptions{.rate = 30, .loop = true, .prewarm = true});
  // A steady count is rate times lifetime, here 30 a second for about one second each. Finding it
  // after only 0.02 seconds shows the prewarming, and finding it again after 3 more shows the
  // loop.
  for (const float seconds : {0.02f, 3.0f}) {
    RunSeconds(seconds);
    EXPECT_NEAR(fire.ParticleCount(), 30, 2);
  }
  fire.Stop();
  // Slightly longer than a particle lives, so those born just before the stop have gone too.
  RunSeconds(1.1f);
  EXPECT_FALSE(fire.IsPlaying());
  root.SetActive(false).SetActive(true);
  RunFrames();
  EXPECT_GT(fire.ParticleCount(), 0);
}

TEST(ParticleSwarm, FliesWithinItsConeAsItsBirthplaceIsTurnedAndScaled) {
  ParticleSwarm swarm({.burst = 50, .speed = 2, .direction = kForward, .spread = 10});
  // The turn of 90 degrees takes forward to the right, and the even scale of 3 lengthens the
  // flight without widening the cone.
  swarm.Play(Pose{.euler = {0, 90, 0}, .scale = Vec3(3)}.Matrix());
  swarm.Advance(0.5f, Mat4(1));
  ASSERT_EQ(swarm.Particles().size(), 50u);
  for (const Particle& particle : swarm.Particles()) {
    EXPECT_LE(Angle(particle.position, kRight), 10.01f);
    // 2 units a second for 0.5 seconds is 1 unit, times the scale of 3. The identity given to
    // Advance does not undo the pose that the particles were born with.
    EXPECT_NEAR(Length(particle.position), 3, 1e-3f);
  }
}

// A gun's tracers fly at a wall on the layer that they meet, past a post on another, through a gap.
TEST_F(ParticleTest, ParticlesThatMeetACollidersLayerAreTakenAwayThereAndEachIsToldOfOnce) {
  constexpr int kWall = 5, kPost = 6;
  Node& wall = root.AddChild("Wall", {.position = {0, 0, 6}});
  wall.layer = kWall;
  wall.Add<BoxCollider>(Vec3(4, 4, 0.5f));
  Node& post = root.AddChild("Post", {.position = {0, 0, 3}});
  post.layer = kPost;
  post.Add<BoxCollider>(Vec3(4, 4, 0.5f));

  auto& gun = root.AddChild("Gun").Add<ParticleEmitter>(ParticleOptions{
      .burst = 12, .playOnEnable = false, .lifetime = 2, .speed = 30, .direction = kForward, .spread = 0});
  gun.collidesWith = MaskOf(kWall);
  std::vector<Vec3> points;
  gun.hit.Add(wall, [&](const ParticleHit& hit) {
    EXPECT_EQ(&hit.collider.GetNode(), &wall);
    points.push_back(hit.point);
  });
  gun.Play();
  RunSeconds(0.5f);  // Far enough to have gone 15 units, through the post and beyond the wall.
  EXPECT_EQ(points.size(), 12u);
  // The wall is 0.5 thick about z = 6, so its near face is at 5.75. At 60 frames a second a
  // particle moves 0.5 a frame, so a point this exact has to be found along the step, not at its
  // end.
  for (const Vec3 point : points) EXPECT_NEAR(point.z, 5.75f, 1e-3f);
  EXPECT_EQ(gun.ParticleCount(), 0);

  gun.collidesWith = LayerMask::None;
  gun.Play();
  RunSeconds(0.5f);
  EXPECT_EQ(points.size(), 12u) << "none meet anything";
  // The lifetime of 2 seconds outlasts the run, so particles could only be missing because
  // something stopped them.
  EXPECT_EQ(gun.ParticleCount(), 12);
}

// The helicopter's gun: tracers that fly with their emitter meet a trigger that moves along with it, where a
// world-space stream would be left behind the sliding target.
TEST_F(ParticleTest, TracersOfAMovingGunMeetATriggerThatMovesAlongWithIt) {
  constexpr int kCar = 5;
  Node& carrier = root.AddChild("Carrier");
  Node& car = carrier.AddChild("Car", {.position = {0, 0, 8}});
  car.layer = kCar;
  car.Add<BoxCollider>(Vec3(1.5f, 1.5f, 0.5f)).isTrigger = true;
  auto& gun = carrier.AddChild("Gun").Add<ParticleEmitter>(ParticleOptions{.burst = 6,
                                                                           .playOnEnable = false,
                                                                           .lifetime = 2,
                                                                           .speed = 20,
                                                                           .direction = kForward,
                                                                           .spread = 0,
                                                                           .local = true});
  gun.collidesWith = MaskOf(kCar);
  std::vector<float> offsets;
  // The car's position is read at the moment of the hit, as it has moved on by the time the
  // offsets are checked.
  gun.hit.Add(car, [&](const ParticleHit& hit) { offsets.push_back(hit.point.x - car.Position().x); });
  gun.Play();
  for (int frame = 0; frame < 40; ++frame) {
    // Moved before the frame runs, so the gun and the car have shifted together when the particles
    // are advanced.
    carrier.SetPosition(carrier.Position() + kRight * 0.2f);  // 12 units a second across the flight.
    RunFrames();
  }
  EXPECT_EQ(offsets.size(), 6u);
  // Half the car's width of 1.5. The near face is 7.75 away, about 24 frames at 20 units a second,
  // and by then the car has slid some 4.8 units, far more than this margin.
  for (const float offset : offsets) EXPECT_NEAR(offset, 0, 0.75f);
  EXPECT_EQ(gun.ParticleCount(), 0);
}

}  // namespace
}  // namespace kestrow
