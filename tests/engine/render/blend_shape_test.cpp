/*
 * Checks the mesh that a blend shape gives its node's renderer as the weights of its targets
 * change. The tests set weights on one shape with two targets, then read the result back from the
 * MeshRenderer on the same node. Positions and normals show the mixing, while comparing the mesh
 * handles shows whether a mesh was reused or made again.
 */
#include "engine/render/blend_shape.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

/// One vertex, where the two targets would take it: 10 to the right, 4 up.
class BlendShapeTest : public EngineFixture {
 protected:
  Vec3 Drawn() const { return shape.GetNode().Require<MeshRenderer>().mesh->vertices.at(0).position; }

  SharedMesh rest = Share({.vertices = {{.normal = kUp}}});
  // Declared after rest because members are initialised in that order and this one passes rest on.
  BlendShape& shape = root.AddChild("Seat").Add<BlendShape>(
      rest, std::vector{Share({.vertices = {{.position = kRight * 10.0f, .normal = kRight}}}),
                        Share({.vertices = {{.position = kUp * 4.0f, .normal = kUp}}})});
};

TEST_F(BlendShapeTest, TargetsAddUpByTheirWeights) {
  EXPECT_EQ(shape.GetNode().Require<MeshRenderer>().mesh, rest) << "at rest until weighted";
  shape.SetWeight(0, 50);
  shape.SetWeight(1, 25);
  EXPECT_THAT(Drawn(), IsNear({5, 1, 0}));
  // Each target adds its weighted difference from rest: up + 0.5 * (right - up) + 0.25 * (up - up)
  // is (0.5, 0.5, 0) before normalising.
  EXPECT_THAT(shape.GetNode().Require<MeshRenderer>().mesh->vertices[0].normal,
              IsNear(Normalized(Vec3(0.5f, 0.5f, 0))));
  shape.SetWeight(0, 0);
  shape.SetWeight(1, 0);
  EXPECT_EQ(shape.GetNode().Require<MeshRenderer>().mesh, rest) << "back at rest, the rest mesh itself";
}

TEST_F(BlendShapeTest, AWeightPastEitherEndIsKeptButDrawnAtThatEnd) {
  shape.SetWeight(-40);
  EXPECT_FLOAT_EQ(shape.Weight(), -40);
  EXPECT_THAT(Drawn(), IsNear({0, 0, 0}));
  shape.SetWeight(250);
  EXPECT_FLOAT_EQ(shape.Weight(), 250);
  EXPECT_THAT(Drawn(), IsNear({10, 0, 0}));
  const SharedMesh full = shape.GetNode().Require<MeshRenderer>().mesh;
  shape.SetWeight(400);
  EXPECT_EQ(shape.GetNode().Require<MeshRenderer>().mesh, full) << "drawn alike, so not made again";
}

TEST_F(BlendShapeTest, RefusesTargetsOfAnotherSizeAndIndicesItLacks) {
  EXPECT_THROW(BlendShape(rest, Share({.vertices = {{}, {}}})), std::invalid_argument);
  // Indices count from 0, so 2 is the first past the end.
  EXPECT_THROW(shape.SetWeight(2, 10), std::out_of_range);
  EXPECT_EQ(shape.TargetCount(), 2);
}

}  // namespace
}  // namespace kestrow
