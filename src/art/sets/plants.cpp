/*
 * Models trees, bushes and potted plants from a few simple solids and adds them as cached pieces.
 * Rounded foliage goes through Crown, which shades it by height, while pines use stacked cones and
 * leafy pots use rings of bent leaves. Each variant string holds the options its model reads, so
 * equal plants share a mesh.
 */
#include "art/sets/plants.h"

#include <fmt/core.h>

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr Color kFoliage = Rgb(0x5cc75a);

/// Sunlit on top and deep below, which does more for roundness than triangles would.
Model& Crown(Model& m, Vec3 radii, Color color) {
  return m.Ellipsoid(radii, color).Brighten(0.3f).Paint([=](Vec3 p) {
    // The height runs from -radii.y to radii.y, so the blend goes from 0 at the bottom, through
    // 0.5 at the middle, to 1 at the top.
    return Lerp(Lerp(color, kTeal, 0.15f), Lerp(color, kCream, 0.25f), 0.5f + p.y / radii.y / 2);
  });
}

void ClusteredCrown(Model& m, Color color) {
  Crown(m, {1.1f, 1, 1.1f}, color).At(0, 3.1f, 0).Sides(14);
  Crown(m, Vec3(0.72f), color).At(-0.7f, 2.6f, -0.3f).Sides(10);
  Crown(m, Vec3(0.66f), color).At(0.72f, 2.7f, 0.25f).Sides(10);
}

void PineCrown(Model& m) {
  for (int tier = 0; tier < 3; ++tier) {
    const Color color = Lighter(Rgb(0x35a868), tier * 0.08f);
    // Each tier is 1.5 tall but only 0.75 above the last, so the cones overlap by half while their
    // radii shrink from 1.2 to 0.66.
    m.Cone(1.2f - tier * 0.27f, 1.5f, color).Round(0).Sides(10).At(0, 1.6f + tier * 0.75f, 0).Brighten(0.3f);
  }
}

void Bush(Model& m, Color flowers) {
  Crown(m, {0.55f, 0.48f, 0.5f}, kFoliage).At(0, 0.3f, 0).Sides(10);
  Crown(m, Vec3(0.38f), kFoliage).At(0.52f, 0.2f, -0.03f).Sides(8).Mirror();
  for (const Vec3 at : {Vec3(-0.2f, 0.6f, -0.34f), Vec3(0.22f, 0.42f, -0.45f), Vec3(0.6f, 0.46f, -0.26f),
                        Vec3(-0.6f, 0.34f, -0.36f), Vec3(0.15f, 0.76f, -0.08f)})
    m.Ball(0.07f, flowers).At(at).Sides(5).Brighten(1);
}

void Leaves(Model& m, int count, float length, float lean, Color color) {
  // Turning by the count sets the two rings apart: five leaves start at 100 degrees and three at
  // 60.
  Model& stalk = m.Group().At(0, 0.45f, 0).Turn(lean, count * 20.0f, 0).Around(count);
  // The leaf's base is at the group's origin, so it leans from inside the pot. The bend grows with
  // the square of the height above that base: a leaf of 1.1 comes forward 0.36 at its tip.
  stalk.Ellipsoid({0.14f, length / 2, 0.03f}, color)
      .Sides(8)
      .At(0, length / 2, 0)
      .Brighten(0.7f)
      .Warp([=](Vec3 p) { return p + kForward * (0.3f * (p.y + length / 2) * (p.y + length / 2)); });
}

void PottedPlant(Model& m, const PottedPlantOptions& o) {
  m.Lathe({{0.22f, 0}, {0.32f, 0.46f}, {0.35f, 0.47f}, {0.35f, 0.55f}, {0.28f, 0.55f}, {0.27f, 0.5f}}, o.pot)
      .Sides(12);
  // The soil's edge reaches slightly into the pot's inner wall, which leaves no gap.
  m.Lathe({{0.28f, 0.51f}, {0, 0.52f}}, kCocoa).Sides(12);
  if (o.kind == PlantKind::Ball) {
    m.Rod({0, 0.5f, 0}, {0, 1, 0}, 0.04f, kBrown);
    Crown(m, Vec3(0.44f), kFoliage).At(0, 1.25f, 0).Sides(14);
    return;
  }
  Leaves(m, 5, 0.85f, 24, kLeaf);
  Leaves(m, 3, 1.1f, 2, kFoliage);
}

}  // namespace

void Tree(Model& m, TreeKind kind) {
  m.Lathe({{0.24f, 0}, {0.16f, 0.35f}, {0.13f, 2.4f}}, Lighter(kBrown, 0.1f)).Sides(7);
  // The trunk ends at 2.4, inside the crown of each kind. A kind without a case here would be a
  // bare trunk.
  switch (kind) {
    case TreeKind::Round: return ClusteredCrown(m, kFoliage);
    case TreeKind::Blossom: return ClusteredCrown(m, Rgb(0xffa9cf));
    case TreeKind::Pine: return PineCrown(m);
    case TreeKind::Tall: Crown(m, {0.85f, 1.5f, 0.85f}, Rgb(0x86d353)).At(0, 3, 0).Sides(14);
  }
}

Node& AddTree(Node& parent, const Pose& pose, TreeKind kind) {
  return AddPiece(parent,
                  {.name = "Tree", .variant = std::to_string(static_cast<int>(kind)), .thinnedFar = 0.7f},
                  pose, [=](Model& m) { Tree(m, kind); });
}

Node& AddBush(Node& parent, const Pose& pose, Color flowers) {
  return AddPiece(parent, {.name = "Bush", .variant = Hex(flowers), .thinnedFar = 0.7f}, pose,
                  [=](Model& m) { Bush(m, flowers); });
}

Node& AddPottedPlant(Node& parent, const Pose& pose, const PottedPlantOptions& o) {
  const auto variant = fmt::format("{} {}", static_cast<int>(o.kind), Hex(o.pot));
  return AddPiece(parent, {"PottedPlant", variant}, pose, [&](Model& m) { PottedPlant(m, o); });
}

}  // namespace kestrow::sets
