/*
 * Models a flat pad with five red sticks side by side, each ringed twice, under two straps.
 */
#include "art/props/bomb_vest.h"

#include "art/model/palette.h"

namespace kestrow {

using namespace palette;

void BombVest(Model& m) {
  m.Box({0.46f, 0.03f, 0.5f}, kBrown).At(0, -0.03f, 0).Round(0.015f);
  for (int i = 0; i < 5; ++i) {
    // Centres run from -0.18 to 0.18; the step of 0.09 leaves gaps between sticks 0.076 thick.
    const float x = -0.18f + 0.09f * static_cast<float>(i);
    m.Capsule(0.038f, 0.42f, kRed).Turn(90, 0, 0).At(x, 0.02f, 0);
    for (const float z : {-0.12f, 0.12f}) m.Cylinder(0.043f, 0.03f, kInk).Turn(90, 0, 0).At(x, 0.02f, z);
  }
  for (const float x : {-0.2f, 0.2f}) m.Box({0.06f, 0.02f, 0.56f}, kCocoa).At(x, 0.045f, 0).Round(0.01f);
}

}  // namespace kestrow
