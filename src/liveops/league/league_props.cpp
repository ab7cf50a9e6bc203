/*
 * Builds a trophy cup from simple shapes and turns it into a sprite. CupPicture makes a key from
 * the look and hands ModelSprite a recipe that calls Cup. Cup adds the bowl and then the first few
 * entries of a fixed list of ornaments, so a higher count keeps what a lower one had. The parts
 * share one space, in which the cup stands on y = 0.
 */
#include "liveops/league/league_props.h"

#include <fmt/core.h>

#include "art/model/model_cache.h"
#include "art/model/model_sprite.h"
#include "art/model/palette.h"

namespace kestrow::league {
namespace {

using namespace palette;

// Height of the bowl's opening. The lid and the crown are placed from it and follow a change; the
// handles, sash and wings have heights of their own.
constexpr float kRim = 1.2f;
/// Hard and from the front, so that metal gleams.
const Lighting kShowcase{.toSun = Normalized(Vec3(-0.55f, 0.4f, -0.73f)),
                         .sun = {0.85f, 0.78f, 0.62f},
                         .rim = 0.3f,
                         .shadowReach = 0};

void Bowl(Model& m, const CupLook& look) {
  m.Box({0.78f, 0.22f, 0.6f}, kCharcoal).At(0, 0.11f, 0).Round(0.05f);
  m.Box({0.42f, 0.1f, 0.03f}, look.metal).At(0, 0.11f, 0.3f);
  // Radius and height, turned about the upright axis. It starts at 0.22, the top of a foot 0.22
  // high that is centred on 0.11.
  const Outline profile{{0, 0.22f},     {0.28f, 0.22f}, {0.25f, 0.3f},  {0.1f, 0.36f}, {0.09f, 0.48f},
                        {0.27f, 0.56f}, {0.4f, 0.72f},  {0.46f, 0.94f}, {0.47f, kRim}, {0, kRim}};
  m.Lathe(RoundCorners(profile, 0.08f, 3, false), look.metal).Brighten(0.35f);
  m.Torus(0.12f, 0.045f, look.trim).At(0, 0.44f, 0);
  m.Torus(0.46f, 0.055f, Lighter(look.metal, 0.3f)).At(0, kRim, 0);
  m.Cylinder(0.42f, 0.02f, Darker(look.metal, 0.45f)).At(0, kRim, 0);
  Model& badge = m.Extrude(ShieldOutline(0.38f, 0.43f), 0.1f, kNavy).At(0, 0.88f, 0.44f).Turn(10, 0, 0);
  badge.Extrude(StarOutline(0.14f), 0.05f, kSnow).At(0, 0.02f, 0.05f);
}

void Handles(Model& m, const CupLook& look) {
  m.Tube({{0.44f, 1.08f, 0}, {0.66f, 1.1f, 0}, {0.71f, 0.9f, 0}, {0.56f, 0.72f, 0}, {0.33f, 0.65f, 0}}, 0.06f,
         look.metal)
      .Mirror();
}

void Sash(Model& m, const CupLook& look) {
  const Outline tail{{-0.08f, 0}, {-0.1f, -0.48f}, {0, -0.39f}, {0.1f, -0.48f}, {0.08f, 0}};
  Model& knot = m.Group().At(0.58f, 0.74f, 0.08f).Mirror();
  knot.Ball(0.09f, look.trim);
  knot.Extrude(tail, 0.03f, look.trim).Turn(0, 0, 16);
}

void Lid(Model& m, const CupLook& look) {
  m.Dome({0.43f, 0.2f, 0.43f}, look.metal).At(0, kRim, 0);
  m.Extrude(StarOutline(0.19f), 0.09f, look.trim).At(0, kRim + 0.33f, 0);
}

void Wings(Model& m, const CupLook& look) {
  Model& wing = m.Group().At(0.4f, 1.02f, -0.12f).Mirror();
  // Lengths run 0.33, 0.30, 0.27, 0.24 and turns 62, 41, 20, -1 degrees. Each feather is moved out
  // by its own length, so it turns about the wing's root.
  for (int i = 0; i < 4; ++i) {
    const float length = 0.33f - 0.03f * i;
    Model& feather = wing.Group().Turn(0, 0, 62 - 21.0f * i);
    feather.Ellipsoid({length, 0.085f, 0.04f}, i % 2 ? Lighter(look.trim, 0.6f) : kSnow)
        .At(length, 0, 0)
        .Brighten(0.5f);
  }
}

void Crown(Model& m, const CupLook& look) {
  m.Cylinder(0.47f, 0.12f, look.trim).At(0, kRim + 0.06f, 0);
  Model& point = m.Cone(0.13f, 0.24f, look.trim).At(0.14f, kRim + 0.22f, 0.36f).Around(8);
  point.Ball(0.055f, kCyan).At(0, 0.13f, 0);
}

void Cup(Model& m, const CupLook& look) {
  // The order is what `ornaments` counts in: 2 gives handles and a sash. Above 5, at() throws.
  constexpr std::array kOrnaments{Handles, Sash, Lid, Wings, Crown};
  m.Detail(2).Add(Bowl, look);
  for (int i = 0; i < look.ornaments; ++i) m.Add(kOrnaments.at(i), look);
}

}  // namespace

Sprite CupPicture(const CupLook& look) {
  // A new field that alters the model belongs in the key too, or two different cups would share
  // one.
  const std::string key = fmt::format("league/cup {} {} {}", Hex(look.metal), Hex(look.trim), look.ornaments);
  const auto make = [look](Model& m) { Cup(m, look); };
  return ModelSprite(
      key, make,
      {.width = 384, .height = 384, .yaw = 8, .pitch = 12, .margin = 0.02f, .lighting = kShowcase});
}

}  // namespace kestrow::league
