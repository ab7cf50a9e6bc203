#include "art/items/item_shapes.h"
#include "art/items/items.h"

// What the border's cars hide besides the things of the other checks.
namespace kestrow::items {

using namespace palette;

void Cartridge(Model& m) {
  m.Cylinder(0.055f, 0.3f, kGold).At(0, -0.05f, 0).Round(0.01f);
  m.Cylinder(0.06f, 0.025f, kDeepGold).At(0, -0.2f, 0).Round(0.008f);
  m.Dome({0.053f, 0.12f, 0.053f}, kCoral).At(0, 0.1f, 0);
}

/// An open green box of rounds, with a few spilt in front.
void Bullets(Model& m) {
  Model& box = m.Box({0.66f, 0.36f, 0.34f}, kOlive).Round(0.03f).At(0.08f, -0.18f, 0.05f);
  box.Box({0.5f, 0.1f, 0.36f}, kKhaki).Round(0.02f).At(0, 0, -0.01f);
  for (int i = 0; i < 5; ++i) box.Add(Cartridge).At(-0.24f + i * 0.12f, 0.25f, 0.02f);
  m.Add(Cartridge).At(-0.42f, -0.22f, -0.18f).Turn(0, 30, 90);
  m.Add(Cartridge).At(-0.3f, -0.3f, -0.32f).Turn(0, -20, 84);
}

/// A heap of white cubes, as a bag would spill them.
void SugarCubes(Model& m) {
  const Vec3 cube(0.22f);
  const Vec3 places[] = {{-0.24f, -0.2f, 0},      {0, -0.2f, 0.02f},      {0.24f, -0.2f, -0.02f},
                         {-0.12f, 0.02f, 0.01f},  {0.12f, 0.02f, 0},      {0, 0.24f, 0.01f},
                         {-0.36f, -0.22f, -0.2f}, {0.34f, -0.21f, -0.22f}};
  for (int i = 0; i < 8; ++i)
    m.Box(cube, i % 3 ? kSnow : kCream).Round(0.03f).At(places[i]).Turn(0, i * 23.0f, i % 2 ? 6.0f : -5.0f);
}

/// A tall plastic bottle of water, with a blue cap and a label.
void WaterBottle(Model& m) {
  m.Lathe({{0, -0.5f},
           {0.17f, -0.5f},
           {0.19f, -0.42f},
           {0.19f, 0.16f},
           {0.14f, 0.3f},
           {0.07f, 0.38f},
           {0.07f, 0.42f},
           {0, 0.42f}},
          kSky.WithAlpha(1))
      .Sides(16);
  m.Cylinder(0.196f, 0.22f, kBlue).At(0, -0.14f, 0).Round(0);
  m.Cylinder(0.199f, 0.05f, kSnow).At(0, -0.14f, 0).Round(0);
  m.Cylinder(0.085f, 0.09f, kDeepBlue).At(0, 0.46f, 0).Round(0.015f);
}

/// A grey stone, knobbly and a little flat: a few rounded lumps run together.
void Stone(Model& m) {
  m.Ellipsoid({0.46f, 0.3f, 0.38f}, kSlate).Sides(9);
  m.Ellipsoid({0.26f, 0.2f, 0.24f}, kSlate).At(-0.24f, 0.1f, -0.08f).Sides(7);
  m.Ellipsoid({0.22f, 0.16f, 0.2f}, Darker(kSlate, 0.15f)).At(0.26f, -0.08f, 0.1f).Sides(7);
  m.Ellipsoid({0.15f, 0.09f, 0.12f}, kMist).At(0.12f, 0.2f, -0.22f).Sides(7);
}

}  // namespace kestrow::items
