#include "minigames/action/bomb_defuse/staging/bomb_props.h"

#include "art/model/palette.h"
#include "minigames/action/bomb_defuse/board_geometry.h"

namespace kestrow::BombDefuseLevel {

using namespace palette;

constexpr Color kCasing = Rgb(0x3b4466);
constexpr Color kPlateTop = Rgb(0x5f6b93);
constexpr Color kMetal = Rgb(0xc9d2e8);

void Plate(Model& m) {
  m.Box({6.4f, 0.3f, 5.2f}, kCasing).At(0, kFaceY - 0.15f, 0).Round(0.18f);
  m.Box({6.0f, 0.06f, 4.8f}, kPlateTop).At(0, kFaceY - 0.02f, 0).Round(0.05f);
  // Rivets at the corners, and a warning stripe along the near edge.
  for (const float x : {-2.9f, 2.9f}) {
    for (const float z : {-2.3f, 2.3f}) m.Cylinder(0.12f, 0.06f, kMetal).At(x, kFaceY, z);
  }
  for (int i = 0; i < 9; ++i)
    m.Box({0.34f, 0.03f, 0.22f}, i % 2 ? kInk : kGold).At(-2.7f + 0.675f * i, kFaceY + 0.01f, -2.35f);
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
void BombVest(Model& m) {
  m.Box({0.46f, 0.03f, 0.5f}, kBrown).At(0, -0.03f, 0).Round(0.015f);
  for (int i = 0; i < 5; ++i) {
    const float x = -0.18f + 0.09f * static_cast<float>(i);
    m.Capsule(0.038f, 0.42f, kRed).Turn(90, 0, 0).At(x, 0.02f, 0);
    for (const float z : {-0.12f, 0.12f}) m.Cylinder(0.043f, 0.03f, kInk).Turn(90, 0, 0).At(x, 0.02f, z);
  }
  for (const float x : {-0.2f, 0.2f}) m.Box({0.06f, 0.02f, 0.56f}, kCocoa).At(x, 0.045f, 0).Round(0.01f);
}

void Tag(Model& m) {
  m.Box({1.7f, 0.04f, 1.0f}, kCream).Round(0.06f);
  m.Torus(0.08f, 0.025f, kBrown).At(-0.7f, 0.04f, 0.35f);
}

}  // namespace kestrow::BombDefuseLevel
