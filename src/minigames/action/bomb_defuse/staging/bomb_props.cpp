#include "minigames/action/bomb_defuse/staging/bomb_props.h"

#include "art/model/palette.h"
#include "minigames/action/bomb_defuse/board_geometry.h"

namespace kestrow::BombDefuseLevel {

using namespace palette;

constexpr Color kCasing = Rgb(0x3b4466);
constexpr Color kCasingRim = Rgb(0x2f3756);
constexpr Color kPlateTop = Rgb(0x5f6b93);
constexpr Color kMetal = Rgb(0xc9d2e8);

/// A screw head, sunk flush, with its slot turned `turn` degrees.
void Screw(Model& m, float x, float z, float turn) {
  m.Cylinder(0.13f, 0.06f, kMetal).At(x, kFaceY, z);
  m.Box({0.18f, 0.03f, 0.035f}, Darker(kMetal, 0.4f)).Turn(0, turn, 0).At(x, kFaceY + 0.035f, z);
}

void Plate(Model& m) {
  m.Box({6.4f, 0.3f, 5.2f}, kCasing).At(0, kFaceY - 0.15f, 0).Round(0.18f);
  m.Box({6.0f, 0.06f, 4.8f}, kPlateTop).At(0, kFaceY - 0.02f, 0).Round(0.05f);
  // A raised rim round the face, which the ropes lie within.
  for (const float z : {-2.5f, 2.5f})
    m.Box({6.3f, 0.1f, 0.18f}, kCasingRim).At(0, kFaceY + 0.02f, z).Round(0.04f);
  for (const float x : {-3.1f, 3.1f})
    m.Box({0.18f, 0.1f, 5.1f}, kCasingRim).At(x, kFaceY + 0.02f, 0).Round(0.04f);
  // Latches on either side that hold the cover shut over the keypad.
  for (const float x : {-3.26f, 3.26f}) {
    m.Box({0.16f, 0.34f, 0.7f}, kMetal).At(x, kFaceY - 0.12f, 0.4f).Round(0.05f);
    m.Box({0.18f, 0.08f, 0.4f}, Darker(kMetal, 0.3f)).At(x, kFaceY + 0.02f, 0.4f).Round(0.03f);
  }
  for (const float x : {-2.85f, 2.85f}) {
    for (const float z : {-2.25f, 2.25f}) Screw(m, x, z, x * z > 0 ? 35.0f : -20.0f);
  }
  // Along the far edge, beyond the posts: a warning triangle, a vent and a red lamp.
  m.Cylinder(0.26f, 0.03f, kGold).Sides(3).Turn(0, 180, 0).At(-2.25f, kFaceY + 0.01f, 2.2f);
  m.Box({0.05f, 0.04f, 0.14f}, kInk).At(-2.25f, kFaceY + 0.035f, 2.22f);
  for (int i = 0; i < 6; ++i)
    m.Box({0.09f, 0.03f, 0.2f}, kInk).At(-1.2f + 0.3f * i, kFaceY + 0.01f, 2.22f).Round(0.03f);
  m.Cylinder(0.15f, 0.05f, kMetal).At(2.25f, kFaceY + 0.01f, 2.22f);
  m.Dome({0.11f, 0.1f, 0.11f}, kRed).At(2.25f, kFaceY + 0.04f, 2.22f);
  // A warning stripe along the near edge.
  for (int i = 0; i < 9; ++i)
    m.Box({0.34f, 0.03f, 0.22f}, i % 2 ? kInk : kGold).At(-2.7f + 0.675f * i, kFaceY + 0.01f, -2.25f);
}

void Socket(Model& m) {
  m.Cylinder(0.34f, 0.1f, kInk).At(0, kFaceY + 0.02f, 0);
  m.Torus(0.3f, 0.07f, kMetal).At(0, kFaceY + 0.07f, 0);
}

void Post(Model& m) {
  m.Cylinder(0.26f, 0.16f, kMetal).At(0, kFaceY + 0.05f, 0);
  m.Ball(0.16f, kCharcoal).At(0, kFaceY + 0.14f, kHookZ);
}

void PlugBody(Model& m) {
  m.Capsule(0.2f, 0.5f, kSnow).Turn(90, 0, 0).At(0, 0, -0.05f);
  m.Cylinder(0.07f, 0.22f, kMetal).At(0, -0.14f, -0.05f);
}

void PlugSleeve(Model& m) { m.Cylinder(0.22f, 0.2f, kSnow).Turn(90, 0, 0).At(0, 0, 0.16f).Round(0.06f); }

void KeypadBase(Model& m) {
  m.Box({6.2f, 0.5f, 5.0f}, kCharcoal).At(0, kFaceY - 0.6f, 0).Round(0.2f);
  m.Box({2.8f, 0.08f, 3.6f}, kInk).At(-0.9f, kFaceY - 0.33f, -0.3f).Round(0.08f);
  m.Box({2.6f, 0.06f, 0.9f}, Rgb(0x1a3d2a)).At(-0.9f, kFaceY - 0.3f, 1.55f).Round(0.06f);
}

void Key(Model& m, Color face) {
  m.Box({0.0066f, 0.0026f, 0.0066f}, kSilver).Round(0.0012f);
  m.Box({0.0058f, 0.001f, 0.0058f}, face).At(0, 0.0014f, 0).Round(0.0009f);
}

// Its plane is x and z, y points out of the chest.
void Tag(Model& m) {
  m.Box({1.7f, 0.04f, 1.0f}, kCream).Round(0.06f);
  m.Torus(0.08f, 0.025f, kBrown).At(-0.7f, 0.04f, 0.35f);
}

}  // namespace kestrow::BombDefuseLevel
