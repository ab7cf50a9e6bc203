/*
 * Small things modelled at about a quarter of the catalogue's size and facing +z, so their details
 * have positive z. FromPocketSize enlarges them by 4 and turns them round for the catalogue. Here
 * a part added to another part moves with it, as bands, stripes and pupils do.
 */
#include "art/items/item_shapes.h"
#include "art/items/items.h"
#include "art/props/hand_props.h"

namespace kestrow::items {

using namespace palette;

void Gem(Model& m, Color color, Color table) {
  // The profile runs from the point at the bottom to the flat top; six sides without rounding give
  // the cut facets.
  m.Lathe({{0, -0.11f}, {0.12f, 0.03f}, {0.075f, 0.09f}, {0, 0.09f}}, color).Round(0).Sides(6);
  // Reaches just above the top at 0.09, so it is not buried in the stone. It needs the same number
  // of sides for its edges to line up.
  m.Cylinder(0.058f, 0.004f, table).At(0, 0.091f, 0).Round(0).Sides(6);
}

void Diamond(Model& m) { Gem(m, kCyan, kSnow); }

void Cash(Model& m) {
  for (int i = 0; i < 3; ++i) {
    // The wads fan out from 16 to -16 degrees. Their steps of 0.022 in z are less than their
    // thickness of 0.025, so no gap shows.
    Model& wad = m.Box({0.12f, 0.23f, 0.025f}, i % 2 ? kGreen : kDeepGreen)
                     .At(0.035f * (i - 1), 0, 0.022f * i)
                     .Turn(0, 0, 16 - 16 * i);
    // Slightly wider and deeper than the wad, so the band shows on its faces and sides.
    wad.Box({0.126f, 0.05f, 0.03f}, kCream);
  }
}

void SprayCan(Model& m) {
  m.Cylinder(0.055f, 0.19f, kMagenta).At(0, -0.025f, 0).Cylinder(0.057f, 0.06f, kYellow);
  m.Dome({0.052f, 0.035f, 0.052f}, kSilver).At(0, 0.07f, 0);
  m.Cylinder(0.018f, 0.035f, kSnow).At(0, 0.115f, 0);
}

void Fish(Model& m) {
  m.Ellipsoid({0.065f, 0.11f, 0.035f}, kOrange).At(0, 0.025f, 0).Ellipsoid({0.066f, 0.025f, 0.037f}, kSnow);
  m.Extrude({{0, -0.05f}, {-0.065f, -0.14f}, {0.065f, -0.14f}}, 0.02f, kRed);
  // The pupil reaches 0.024 from the eye's centre, just out of the ball of 0.02.
  m.Ball(0.02f, kSnow).At(0.012f, 0.085f, 0.022f).Ball(0.011f, kInk).At(0, 0, 0.013f);
}

void Gnome(Model& m) {
  m.Dome({0.065f, 0.13f, 0.055f}, kBlue).At(0, -0.13f, 0);
  m.Ball(0.045f, kSkinLight).At(0, 0.01f, 0).Ball(0.016f, kCoral).At(0, 0, 0.045f);
  m.Cone(0.04f, 0.08f, kSnow).At(0, -0.045f, 0.035f).Turn(170, 0, 0);
  m.Cone(0.052f, 0.11f, kRed).At(0, 0.085f, 0);
}

void Sandwich(Model& m) {
  const auto slice = [&m](float size, float z, Color color) {
    m.Extrude({{-size, -0.7f * size}, {size, -0.7f * size}, {0, size}}, 0.028f, color)
        .At(0, 0, z)
        .Round(0.01f);
  };
  slice(0.11f, -0.035f, kSand);
  // The fillings are larger than the bread, so their edges stick out and can be seen.
  slice(0.135f, -0.012f, kLime);
  slice(0.122f, 0.012f, kRed);
  slice(0.105f, 0.035f, kSand);
}

void Trophy(Model& m) {
  m.Box({0.11f, 0.04f, 0.08f}, kCocoa).At(0, -0.1f, 0);
  // The profile ends at y 0.1, below the rim at 0.115, which leaves the cup a shallow hollow.
  m.Lathe({{0, -0.08f}, {0.035f, -0.08f}, {0.014f, -0.03f}, {0.06f, 0.02f}, {0.075f, 0.115f}, {0, 0.1f}},
          kGold);
  m.Torus(0.032f, 0.01f, kDeepGold).At(0.08f, 0.06f, 0).Aim(kForward).Mirror();
}

void Keys(Model& m) {
  m.Torus(0.045f, 0.009f, kSteel).At(0, 0.08f, 0).Aim(kForward);
  for (int i = -1; i <= 1; ++i) {
    // The group's origin is the lowest point of the ring, 0.08 - 0.045, so the keys swing from
    // there.
    Model& key = m.Group().At(0.025f * i, 0.035f, 0.012f * i).Turn(0, 0, 30.0f * i);
    const Color metal = i ? kGold : kSilver;
    key.Torus(0.022f, 0.012f, metal).At(0, -0.015f, 0).Aim(kForward);
    key.Box({0.018f, 0.12f, 0.014f}, metal).At(0, -0.095f, 0);
    key.Box({0.035f, 0.014f, 0.014f}, metal).At(0.015f, -0.145f, 0).Repeat(2, {0, 0.028f, 0});
  }
}

void FingerRing(Model& m) {
  m.Torus(0.06f, 0.016f, kGold).At(0, -0.04f, 0).Aim(kForward);
  // The stone's point is at y 0.02, the top of the band: -0.04 + 0.06.
  m.Lathe({{0, 0.02f}, {0.055f, 0.075f}, {0.032f, 0.105f}, {0, 0.105f}}, kPink).Round(0).Sides(6);
}

void Snack(Model& m) { m.Add(Doughnut).At(0, -0.11f, 0).Scale(0.85f); }

}  // namespace kestrow::items
