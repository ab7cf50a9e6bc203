#include "art/sets/piece.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/border/street_patrol/staging/market_props.h"
#include "support/engine_fixture.h"

namespace kestrow::CopPatrol {
namespace {

using PatrolProps = EngineFixture;

// Far down the street the market's stalls and flower beds are drawn from copies with fewer sides to their
// curves, in no colour of their own.
TEST_F(PatrolProps, TheStallsAndFlowerBedsHaveFarCopiesInFewerTrianglesOfTheirOwnSlots) {
  for (int kind = 0; kind < 4; ++kind) AddStall(root, {}, kind);
  AddFlowerBed(root, {});
  const std::vector<MeshRenderer*> pieces = root.FindAll<MeshRenderer>();
  ASSERT_EQ(pieces.size(), 5u);
  for (const MeshRenderer* piece : pieces) {
    SCOPED_TRACE(piece->GetNode().name);
    ASSERT_TRUE(piece->FarCopy());
    const Mesh &whole = *piece->mesh, &far = *piece->FarCopy();
    EXPECT_LT(far.triangles.size(), whole.triangles.size() * 9 / 10);
    EXPECT_EQ(far.Slots(), whole.Slots());
    EXPECT_FLOAT_EQ(piece->FarBelow(), sets::kSeenFar);
  }
}

}  // namespace
}  // namespace kestrow::CopPatrol
