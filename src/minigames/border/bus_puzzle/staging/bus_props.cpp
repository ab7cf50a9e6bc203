#include "minigames/border/bus_puzzle/staging/bus_props.h"

#include "art/model/palette.h"
#include "art/sets/piece.h"

namespace kestrow::BusPuzzle {

using namespace palette;

Color ColorOf(PuzzleColor color) {
  switch (color) {
    case PuzzleColor::Blue: return kBlue;
    case PuzzleColor::Red: return kRed;
    case PuzzleColor::Green: return kGreen;
    case PuzzleColor::Yellow: return kYellow;
    case PuzzleColor::Purple: return kPurple;
    case PuzzleColor::Turquoise: return kTeal;
  }
  return kSnow;
}

void BusBody(Model& m, Color paint) {
  m.Box({1.4f, 0.75f, 3.0f}, paint).Round(0.22f).At(0, 0.62f, 0);
  m.Box({1.3f, 0.08f, 2.9f}, Darker(paint, 0.25f)).Round(0.04f).At(0, 0.28f, 0);
  // The windows are panes round an open cabin, so that with the roof off the bus is still its colour from
  // above, with its riders sitting on a floor of a paler shade.
  m.Box({0.08f, 0.3f, 2.5f}, kGlass).Round(0.03f).At(0.68f, 1.05f, -0.1f).Mirror();
  m.Box({1.2f, 0.32f, 0.12f}, kGlass).Round(0.06f).At(0, 1.02f, 1.45f);
  m.Box({1.2f, 0.3f, 0.08f}, kGlass).Round(0.03f).At(0, 1.05f, -1.32f);
  for (const float z : {-1.0f, 1.0f})
    m.Cylinder(0.26f, 0.2f, kRubber).Turn(0, 0, 90).At(0.66f, 0.26f, z).Mirror();
  m.Box({1.24f, 0.04f, 2.6f}, Lighter(paint, 0.45f)).Round(0.02f).At(0, 1.0f, -0.05f);  // the floor inside
  m.Box({0.3f, 0.14f, 0.06f}, kCream).Round(0.03f).At(0.48f, 0.55f, 1.5f).Mirror();
}

void BusRoof(Model& m, Color paint) {
  m.Box({1.36f, 0.16f, 2.86f}, Lighter(paint, 0.35f)).Round(0.08f).At(0, 1.26f, -0.05f);
  m.Box({0.9f, 0.06f, 0.6f}, kSnow).Round(0.03f).At(0, 1.36f, 0.5f);
}

void SeatedRider(Model& m, Color top) {
  m.Ellipsoid({0.22f, 0.14f, 0.16f}, top).At(0, 0.1f, 0);
  m.Ball(0.12f, kSkinLight).At(0, 0.28f, 0.02f);
  m.Ellipsoid({0.12f, 0.06f, 0.12f}, kHairBrown).At(0, 0.37f, 0);
}

void GroundAndPaint(Model& m) {
  sets::Patch(m, {40, 44}, kGrass).At(0, -0.02f, 2);
  // The car park, the road along its top, the road up its left and the road along the bays' feet.
  sets::Patch(m, {8.2f, 7.8f}, kAsphalt).At(3.3f, 0, -5.4f);
  sets::Patch(m, {13.4f, 2.4f}, kAsphalt).At(0.9f, 0.002f, 0.4f);
  sets::Patch(m, {2.4f, 6.1f}, kAsphalt).At(-4.5f, 0.003f, 3.45f);
  sets::Patch(m, {16, 2.4f}, kAsphalt).At(2.3f, 0.004f, 6.5f);
  sets::Patch(m, {20, 10}, Lighter(kConcrete, 0.1f)).At(2, 0.001f, 12.7f);
  for (const float x : {-0.45f, 2.05f, 4.55f, 7.05f})
    sets::Patch(m, {0.08f, 7.6f}, kSnow).At(x, 0.01f, -5.4f);
  for (float x = 6.4f; x > -4.0f; x -= 1.6f) sets::Patch(m, {0.8f, 0.08f}, kSnow).At(x, 0.01f, 0.4f);
  for (float z = 2.0f; z < 5.5f; z += 1.6f) sets::Patch(m, {0.08f, 0.8f}, kSnow).At(-4.5f, 0.011f, z);
  for (float x = -3.0f; x < 10; x += 1.6f) sets::Patch(m, {0.8f, 0.08f}, kSnow).At(x, 0.012f, 6.5f);
  // The bays, outlined in yellow.
  for (const float x : {-2.0f, 1.4f, 4.8f}) {
    sets::Patch(m, {1.9f, 3.3f}, Darker(kAsphalt, 0.05f)).At(x, 0.013f, 9.05f);
    sets::Patch(m, {0.08f, 3.3f}, kYellow).At(x - 0.95f, 0.014f, 9.05f).Repeat(2, kRight * 1.9f);
    sets::Patch(m, {1.9f, 0.08f}, kYellow).At(x, 0.014f, 10.7f);
  }
  // Where the queue waits, behind a rail.
  sets::Patch(m, {16, 0.12f}, kSnow).At(-1.2f, 0.015f, 12.2f);
  m.Box({0.06f, 0.9f, 0.06f}, kSilver).Round(0.02f).At(-5.6f, 0.45f, 12.2f).Repeat(5, kRight * 1.6f);
}

}  // namespace kestrow::BusPuzzle
