/*
 * Puts each rank on both sides of one officer and compares the two nodes in world space, where
 * right is +x.
 */
#include "art/insignia/insignia.h"

#include "art/people/cast.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using Insignia = EngineFixture;

TEST_F(Insignia, EachRankIsWornAsAMirroredPairFacingOutwards) {
  Figure& officer = AddOfficer(root, 0);
  for (int rank = 0; rank < kInsigniaCount; ++rank) {
    SCOPED_TRACE(rank);
    Node& left = WearInsignia(officer, rank, BodySide::Left);
    Node& right = WearInsignia(officer, rank, BodySide::Right);
    EXPECT_EQ(right.IsWithin(officer.BoneNode(Bone::RightArm)), rank <= 6);
    // Negating x gives the mirror image only because the officer stands at the origin.
    EXPECT_THAT(left.Position(), IsNear(right.Position() * Vec3(-1, 1, 1)));
    // More than 0.5 along x means that it faces within 60 degrees of straight sideways.
    EXPECT_GT(right.Forward().x, 0.5f);
    EXPECT_LT(left.Forward().x, -0.5f);
    EXPECT_LE(right.Require<MeshRenderer>().mesh->triangles.size(), 1100u);
  }
  EXPECT_THROW(AddInsignia(root, kInsigniaCount), std::out_of_range);
}

}  // namespace
}  // namespace kestrow
