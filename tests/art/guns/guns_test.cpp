/*
 * Adds guns by index and checks that the muzzle node agrees with the bounds of the mesh it belongs
 * to.
 */
#include "art/guns/guns.h"

#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using Guns = EngineFixture;

TEST_F(Guns, EachMuzzleIsAtTheFrontOfItsModel) {
  for (int index = 0; index < kGunCount; ++index) {
    SCOPED_TRACE(index);
    Gun& gun = AddGun(root, index);
    // A world position can be compared with the mesh's own bounds because the gun is added without
    // a pose of its own.
    EXPECT_NEAR(gun.Muzzle().Position().z, gun.Renderer().mesh->ComputeBounds().max.z, 0.005f);
    EXPECT_LE(gun.Renderer().mesh->triangles.size(), 3200u);
  }
  EXPECT_THROW(AddGun(root, kGunCount), std::out_of_range);
}

TEST_F(Guns, ADisplayedGunIsCentredAndPointsRight) {
  Gun& gun = AddDisplayedGun(root, 7, {.position = {1, 2, 3}});
  EXPECT_THAT(gun.Renderer().WorldBounds().Center(), IsNear({1, 2, 3}));
  EXPECT_THAT(gun.Muzzle().Forward(), IsNear(kRight));
}

}  // namespace
}  // namespace kestrow
