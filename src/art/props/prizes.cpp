/*
 * Makes the prize pictures in two ways, both coloured from one table of grades. A chest is built
 * as a 3D model and handed to `ModelSprite`, while a medal is painted flat and kept as a texture
 * for later calls. A grade outside the table throws `std::out_of_range` in either function.
 */
#include "art/props/prizes.h"

#include "art/model/model_cache.h"
#include "art/model/model_sprite.h"
#include "art/ui/icon_painter.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr int kMedalPixels = 192;

struct Grade {
  Color metal;
  Color paint;
};

constexpr std::array<Grade, kPrizeGradeCount> kGrades{
    {{kGold, kRed}, {Rgb(0xe4ecfb), kBlue}, {Rgb(0xf0a060), kBrown}}};

/// Half a barrel, hinged along its back edge.
void Lid(Model& m, Grade grade) {
  // Presses the lower half of a cylinder flat and squashes the rest. The quarter turn of the group
  // points x upwards, so the radius of 0.41 becomes a height of about 0.35.
  const auto flatBelow = [](Vec3 p) { return Vec3(std::max(p.x, 0.0f) * 0.85f, p.y, p.z); };
  Model& barrel = m.Group().At(0, 0, 0.42f).Turn(0, 0, 90);
  barrel.Cylinder(0.41f, 1.2f, grade.paint).Warp(flatBelow);
  // The bands sit 0.42 either side of the middle, in line with the straps on the chest's front.
  barrel.Cylinder(0.45f, 0.16f, grade.metal).Warp(flatBelow).At(0, -0.42f, 0).Repeat(2, {0, 0.84f, 0});
  m.Box({1.3f, 0.1f, 0.92f}, grade.metal).At(0, 0.04f, 0.42f).Round(0.04f);
  m.Box({1.12f, 0.02f, 0.74f}, Darker(grade.paint, 0.45f)).At(0, -0.015f, 0.42f);
}

void Coin(Model& m) {
  m.Cylinder(0.14f, 0.05f, kGold);
  m.Cylinder(0.095f, 0.06f, kYellow);
}

void Heap(Model& m) {
  m.Dome({0.56f, 0.26f, 0.38f}, kDeepGold);
  for (int i = 0; i < 22; ++i) {
    // The square root spreads the coins evenly over the area rather than crowding the middle, and
    // steps of 2.4 radians, about the golden angle, keep them from lining up in spokes.
    const float out = std::sqrt(i / 21.0f), angle = i * 2.4f;
    const Vec3 up(std::cos(angle) * out, 1.15f - out * out, std::sin(angle) * out);
    m.Add(Coin).At(up * Vec3(0.47f, 0.27f, 0.29f)).Aim(Normalized(up + Vec3(0, 0.5f, i % 3 * 0.45f)));
  }
}

void Chest(Model& m, Grade grade, bool open) {
  m.Box({1.2f, 0.62f, 0.82f}, grade.paint).At(0, 0.31f, 0).Round(0.06f);
  m.Box({0.16f, 0.64f, 0.88f}, grade.metal).At(0.42f, 0.31f, 0).Mirror();
  m.Box({1.3f, 0.1f, 0.92f}, grade.metal).At(0, 0.04f, 0).Round(0.04f).Repeat(2, {0, 0.54f, 0});
  Model& lock = m.Extrude(ShieldOutline(0.34f, 0.38f), 0.1f, grade.metal).At(0, 0.46f, 0.47f).Round(0.02f);
  lock.Ball(0.05f, kInk).At(0, 0.04f, 0.03f);
  lock.Box({0.045f, 0.12f, 0.04f}, kInk).At(0, -0.03f, 0.045f);
  // The lid's origin is its hinge, so it goes on the back edge and the turn swings its front
  // upwards.
  m.Add(Lid, grade).At(0, 0.65f, -0.42f).Turn(open ? -78 : 0, 0, 0);
  if (open) m.Add(Heap).At(0, 0.62f, 0);
}

Bitmap PaintMedal(Grade grade) {
  using kit::Stencil;
  kit::IconPainter painter(kMedalPixels);
  const Stencil strap = Stencil::Polygon({{-32, 45}, {-10, 45}, {12, 4}, {-10, 4}});
  // Later shapes cover earlier ones: the red strap crosses the blue, and the disc hides the lower
  // ends of both.
  painter.Solid(Stencil::Polygon({{32, 45}, {10, 4}, {-12, 4}, {10, 45}}), kBlue, kDeepBlue);
  painter.Solid(strap, kRed, kDeepRed);
  painter.Solid(Stencil::Disc({0, -16}, 29), grade.metal, Darker(grade.metal, 0.25f));
  painter.Fill(Stencil::Disc({0, -15}, 21), Darker(grade.metal, 0.16f), Darker(grade.metal, 0.04f));
  return painter.Result();
}

}  // namespace

Sprite ChestPicture(int grade, bool open) {
  const std::string key = fmt::format("prizes/chest {} {}", grade, open);
  const auto make = [look = kGrades.at(grade), open](Model& m) { Chest(m, look, open); };
  return ModelSprite(key, make, {.width = 320, .height = 320, .yaw = 22, .pitch = 20, .margin = 0.03f});
}

Sprite MedalPicture(int grade) {
  static std::array<Sprite, kPrizeGradeCount> medals;
  Sprite& medal = medals.at(grade);
  if (medal) return medal;
  // The unchecked index is in range, because `medals.at` has already tested the same grade against
  // the same count.
  const auto paint = [grade] { return PaintMedal(kGrades[grade]); };
  medal.texture =
      std::make_shared<Texture>(kMedalPixels, kMedalPixels, paint, TextureOptions{.mipmaps = true});
  return medal;
}

}  // namespace kestrow
