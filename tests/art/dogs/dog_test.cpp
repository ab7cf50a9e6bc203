/*
 * Adds dogs of each breed with AddDog and holds them to their breed's own measurements. The mesh
 * is checked as built; movement is checked by setting the dog's flags and then either advancing
 * its animator by hand or running the scene. A flag needs some time to run before its effect is
 * checked.
 */
#include "art/dogs/dog.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using Dogs = EngineFixture;

TEST_F(Dogs, EveryBreedStandsOnTheFloorAndKeepsToTheBudget) {
  for (int index = 0; index < kDogCount; ++index) {
    const Mesh& mesh = *AddDog(root, index).GetNode().Require<MeshRenderer>().mesh;
    EXPECT_LE(mesh.triangles.size(), 5000u) << index;
    EXPECT_NEAR(mesh.ComputeBounds().min.y, 0, 1e-3f) << index;
  }
  EXPECT_THROW(AddDog(root, kDogCount), std::out_of_range);
}

TEST_F(Dogs, PawsOnTheGroundDoNotSlide) {
  constexpr float kSpeed = 2, kTick = 1 / 240.0f;
  for (int index = 0; index < kDogCount; ++index) {
    Dog& dog = AddDog(root, index);
    dog.SetMoving(true);
    dog.SetSniffing(index % 2);
    dog.SetPace(kSpeed);
    // These 0.6 s get the start of the walk over before the paw is measured.
    for (int i = 0; i < 3; ++i) dog.GetAnimator().Advance(0.2f);

    const Node& paw = dog.BoneNode(kDogLegs[index % 4].paw);
    const auto down = [&](Vec3 ankle) { return ankle.y < dog.GetBreed().leg + 1e-5f; };
    int ticksDown = 0;
    for (int tick = 0; tick < 240; ++tick) {
      const Vec3 before = paw.Position();
      // The body goes forward by 2 / 240, about 0.0083, in a tick, and the animation must carry a
      // grounded paw back by as much. Both have to use the same kTick.
      dog.GetNode().SetPosition(kForward * (kSpeed * kTick * (tick + 1)));
      dog.GetAnimator().Advance(kTick);
      // The ticks in which the paw lifts or lands are skipped, as it may move then.
      if (!down(before) || !down(paw.Position())) continue;
      ++ticksDown;
      ASSERT_THAT(paw.Position(), IsNear(before)) << index;
    }
    // A paw that never came down would skip every tick and pass without this count.
    EXPECT_GT(ticksDown, 60) << index;
  }
}

TEST_F(Dogs, EveryBreedGetsItsNoseToTheGround) {
  for (int index = 0; index < kDogCount; ++index) {
    Dog& dog = AddDog(root, index);
    dog.SetSniffing(true);
    RunSeconds(0.3f);
    const Breed& breed = dog.GetBreed();
    const DogSkeleton rest(breed);
    // Taking away the head bone's rest position makes the nose relative to that bone, so ToWorld
    // can carry it through the animated pose.
    const Vec3 nose = rest.HeadCenter() + DogSkeleton::Nose(breed) * breed.head - rest[DogBone::Head];
    EXPECT_NEAR(dog.BoneNode(DogBone::Head).ToWorld(nose).y, 0.08f, 0.06f) << index;
  }
}

TEST_F(Dogs, BarkingInterruptsTheWalkAndIsAnnounced) {
  Dog& dog = AddDog(root, 0);
  int barks = 0;
  dog.GetAnimator().On("Bark", [&] { ++barks; });
  dog.SetMoving(true);
  dog.SetBarking(true);
  RunSeconds(1);
  EXPECT_EQ(barks, 2);

  dog.SetBarking(false);
  RunSeconds(0.3f);
  EXPECT_EQ(dog.GetAnimator().CurrentState(), "Walk");
  dog.SetMoving(false);
  RunSeconds(0.3f);
  EXPECT_EQ(dog.GetAnimator().CurrentState(), "Idle");
}

}  // namespace
}  // namespace kestrow
