/*
 * Builds small hand-held props by adding coloured primitives to the Model passed in. A part made
 * on the Model stands in the prop's own frame, while one made on another part follows that part's
 * position and turn. Both magnifiers run through one helper and differ in the lens detail they
 * pass.
 */
#include "art/props/hand_props.h"

namespace kestrow {

using namespace palette;

void WalkieTalkie(Model& m) {
  m.Detail(2);
  m.Box({0.16f, 0.25f, 0.08f}, kCharcoal).At(0, 0.07f, 0).Round(0.03f);
  m.Box({0.125f, 0.07f, 0.02f}, kMint).At(0, 0.14f, 0.036f).Round(0.008f);
  m.Box({0.11f, 0.013f, 0.02f}, kSteel).At(0, -0.015f, 0.036f).Repeat(4, {0, 0.028f, 0});
  m.Box({0.03f, 0.08f, 0.04f}, kOrange).At(0.08f, 0.1f, 0);
  m.Cylinder(0.022f, 0.04f, kGold).At(-0.04f, 0.205f, 0);
  m.Capsule({0.045f, 0.19f, 0}, {0.045f, 0.29f, 0}, 0.015f, kInk);
  m.Ball(0.022f, kRed).At(0.045f, 0.3f, 0);
}

namespace {

/// The rim and the glass at `lensDetail` of the handle's.
void MagnifierWith(Model& m, float lensDetail) {
  m.Detail(2);
  m.Capsule({0, -0.08f, 0}, {0, 0.12f, 0}, 0.026f, kBrown);
  // The lens has its own group so that its detail can drop while the handle keeps 2.
  Model& lens = m.Group().Detail(lensDetail);
  lens.Torus(0.13f, 0.022f, kGold).At(0, 0.25f, 0).Aim(kForward);
  lens.Cylinder(0.125f, 0.012f, kGlass).At(0, 0.25f, 0).Aim(kForward);
  lens.Capsule({0.07f, 0.27f, 0.006f}, {0.025f, 0.32f, 0.006f}, 0.012f, kSnow);
}

}  // namespace

void Magnifier(Model& m) { MagnifierWith(m, 1); }

void HeldMagnifier(Model& m) { MagnifierWith(m, 0.5f); }

void PhotoCamera(Model& m) {
  m.Detail(2);
  m.Box({0.34f, 0.21f, 0.12f}, kCharcoal).Round(0.03f);
  m.Box({0.345f, 0.06f, 0.125f}, kSilver).At(0, 0.08f, 0).Round(0.025f);
  m.Box({0.1f, 0.07f, 0.08f}, kYellow).At(0.08f, 0.14f, 0);
  m.Cylinder(0.025f, 0.03f, kRed).At(-0.11f, 0.12f, 0);
  Model& lens = m.Cylinder(0.085f, 0.1f, kSilver).At(0, -0.01f, 0.09f).Aim(kForward);
  // In the barrel's frame y runs out of the front, so 0.05, half its length of 0.1, seats the
  // glass on its end.
  lens.Dome({0.065f, 0.025f, 0.065f}, kDeepBlue).At(0, 0.05f, 0);
}

void Doughnut(Model& m) {
  Model& ring = m.Detail(2).Torus(0.085f, 0.05f, kTan).At(0, 0.13f, 0).Aim(kForward);
  ring.Torus(0.085f, 0.045f, kPink).At(0, 0.016f, 0);
  // The icing tops out at 0.016 + 0.045 = 0.061, so sprinkles at 0.06 lie half sunk in it.
  ring.Capsule({0.07f, 0.06f, 0}, {0.1f, 0.06f, 0.015f}, 0.007f, kSnow).Around(7);
}

void MobilePhone(Model& m) {
  m.Detail(2);
  m.Box({0.075f, 0.15f, 0.014f}, kCharcoal).At(0, 0.04f, 0).Round(0.01f);
  m.Box({0.064f, 0.128f, 0.004f}, kSky).At(0, 0.042f, 0.007f).Round(0.004f).Brighten(0.6f);
  m.Box({0.02f, 0.004f, 0.004f}, kInk).At(0, 0.108f, 0.009f);
}

}  // namespace kestrow
