#include "art/people/face_drawing.h"

#include "art/model/palette.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using Faces = EngineFixture;

void ExpectSameMesh(const Mesh& drawn, const Mesh& expected) {
  ASSERT_EQ(drawn.vertices.size(), expected.vertices.size());
  ASSERT_EQ(drawn.triangles.size(), expected.triangles.size());
  for (size_t i = 0; i < drawn.vertices.size(); ++i) {
    const Vertex &a = drawn.vertices[i], &b = expected.vertices[i];
    ASSERT_TRUE(a.position == b.position && a.normal == b.normal && a.color == b.color) << "vertex " << i;
  }
  for (size_t i = 0; i < drawn.triangles.size(); ++i) {
    const Triangle &a = drawn.triangles[i], &b = expected.triangles[i];
    ASSERT_TRUE(a.a == b.a && a.b == b.b && a.c == b.c && a.slot == b.slot) << "triangle " << i;
  }
}

// Each step changes a control or several, so that every part is kept at least once while another one is drawn
// again, and every control is changed at least once. A part that missed a control it reads would keep its old
// look and differ here.
TEST_F(Faces, ASketchKeepsWhatDidNotChangeAndDrawsTheSameMeshAsAFreshFace) {
  using S = FaceShape;
  const std::vector<std::pair<float S::*, float>> steps{
      {&S::eyeOpen, 0.2f}, {&S::eyeOpen, 1.3f},   {&S::lid, 0.5f},        {&S::lidTilt, -0.6f},
      {&S::squint, 0.9f},  {&S::lopsided, 0.8f},  {&S::pupil, 0.5f},      {&S::lookX, 0.7f},
      {&S::lookY, -0.4f},  {&S::crossEyed, 0.9f}, {&S::browLift, 0.6f},   {&S::browTilt, -0.7f},
      {&S::smile, 0.8f},   {&S::mouthOpen, 0.7f}, {&S::mouthWidth, 0.6f}, {&S::smirk, 0.5f},
      {&S::wobble, 0.4f},  {&S::teeth, 0.9f},     {&S::blush, 0.9f},      {&S::puff, 1},
      {&S::blush, 0.1f},   {&S::sweat, 0.4f},     {&S::tear, 0.6f},       {&S::puff, 0},
      {&S::mouthOpen, 0},  {&S::sweat, 0},        {&S::eyeOpen, 1}};
  Features plain{.skin = palette::kSnow, .eyes = palette::kSky, .brows = palette::kInk};
  Features bearded = plain;
  bearded.lips = palette::kSlate;
  bearded.lashes = bearded.freckles = true;
  bearded.mouthLift = 0.01f;
  Features masked = plain;
  masked.masked = true;
  for (const Features& features : {plain, bearded, masked}) {
    FaceSketch sketch;
    FaceShape shape;
    ExpectSameMesh(sketch.Draw(features, shape), DrawFace(features, shape));
    for (const auto& [control, value] : steps) {
      shape.*control = value;
      ExpectSameMesh(sketch.Draw(features, shape), DrawFace(features, shape));
      ASSERT_FALSE(HasFailure()) << "after a change to the control set to " << value;
    }
    // Twice in a row, nothing is drawn anew and the mesh stays.
    ExpectSameMesh(sketch.Draw(features, shape), DrawFace(features, shape));
  }
}

}  // namespace
}  // namespace kestrow
