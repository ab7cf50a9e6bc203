/*
 * Models the hats and pairs each with a colour in one table, which `GroupOf` reads by colour type.
 * A hat is a function that adds its shapes to the model it is given, in the group's colour with
 * contrasting trim. The lathe profiles are pairs of radius and height, starting just below y = 0
 * and mostly ending at radius 0, which closes the top.
 */
#include "minigames/airport/plane_jam/staging/tour_groups.h"

#include <array>

namespace kestrow::PlaneJam {
namespace {

using namespace palette;

// The base of the propeller cap, the helmet, the frog hood and the bunny ears. A change to this
// profile can leave their added parts floating or buried.
void Cap(Model& m, Color color) {
  m.Lathe({{0.32f, -0.02f}, {0.29f, 0.11f}, {0.17f, 0.21f}, {0, 0.24f}}, color);
}

void PropellerCap(Model& m, Color color) {
  Cap(m, color);
  m.Lathe({{0.42f, -0.03f}, {0.3f, 0.03f}}, Lighter(color, 0.3f)).Arc(144);
  m.Lathe({{0.03f, 0.2f}, {0.03f, 0.36f}, {0, 0.39f}}, kSnow).Sides(4);
  m.Ellipsoid({0.17f, 0.025f, 0.07f}, kSnow).Sides(6).At(0.17f, 0.34f, 0).Mirror();
}

void HornedHelmet(Model& m, Color color) {
  Cap(m, color);
  // Bends the horn by the square of its height: the root at 0 stays in place, while the tip at
  // 0.38 shifts by 0.38 * 0.38 * 1.5, about 0.22.
  const auto curl = [](Vec3 p) { return p - kRight * (p.y * p.y * 1.5f); };
  Model& horn =
      m.Lathe({{0.1f, 0}, {0.085f, 0.14f}, {0.055f, 0.26f}, {0, 0.38f}}, kCream).Sides(5).Warp(curl);
  horn.Turn(0, 0, -68).At(0.22f, 0.08f, 0).Mirror();
}

void Crown(Model& m, Color color) {
  m.Lathe({{0.3f, -0.02f}, {0.33f, 0.14f}, {0.26f, 0.14f}, {0, 0.2f}}, color);
  // One spike, set 0.24 out from the axis and repeated five times around it, one every 72 degrees.
  m.Lathe({{0.11f, 0}, {0, 0.27f}}, color).Sides(4).Turn(14, 0, 0).At(0, 0.11f, 0.24f).Around(5);
  m.Ball(0.055f, kSnow).Sides(5).At(0, 0.06f, 0.31f);
}

void FrogHood(Model& m, Color color) {
  Cap(m, color);
  Model& eye = m.Ball(0.125f, color).Sides(7).At(0.19f, 0.23f, 0.06f).Mirror();
  // The white is added to the eye and the pupil to the white, so they need no placing or mirroring
  // of their own. The pupil begins at the very ring where the white ends, which leaves no gap.
  Model& white = eye.Lathe({{0.1f, 0.08f}, {0.05f, 0.135f}}, kSnow).Aim({0, 0.4f, 1});
  white.Lathe({{0.05f, 0.135f}, {0, 0.14f}}, kInk);
}

void BunnyEars(Model& m, Color color) {
  Cap(m, color);
  Model& ear =
      m.Ellipsoid({0.095f, 0.24f, 0.05f}, color).Sides(6).Turn(0, 0, -16).At(0.16f, 0.34f, 0).Mirror();
  ear.Ellipsoid({0.05f, 0.17f, 0.03f}, kSnow).Sides(4).At(0, 0, 0.035f);
}

void Sombrero(Model& m, Color color) {
  m.Lathe({{0.28f, -0.02f}, {0.47f, 0.07f}, {0.42f, 0.08f}, {0.22f, 0.07f}, {0.15f, 0.3f}, {0, 0.34f}},
          color);
  m.Lathe({{0.235f, 0.07f}, {0.205f, 0.15f}}, kSnow);
}

void TrafficCone(Model& m, Color color) {
  m.Lathe({{0.34f, -0.02f}, {0.34f, 0.05f}, {0.25f, 0.06f}, {0.05f, 0.54f}, {0, 0.55f}}, color);
  // The band lies about 0.01 outside the cone. At height 0.22 the cone's radius is 0.25 - 0.2 *
  // 0.16 / 0.48, about 0.183, and the band's is 0.195. If the cone's profile changes, the band
  // must follow or it sinks in.
  m.Lathe({{0.195f, 0.22f}, {0.14f, 0.35f}}, kSnow);
}

void TopHat(Model& m, Color color) {
  m.Lathe({{0.3f, -0.02f}, {0.39f, 0.03f}, {0.23f, 0.06f}, {0.26f, 0.4f}, {0.24f, 0.42f}, {0, 0.42f}}, color);
  m.Lathe({{0.245f, 0.06f}, {0.255f, 0.16f}}, kSnow);
}

void ChefsHat(Model& m, Color color) {
  m.Lathe({{0.3f, -0.02f}, {0.26f, 0.2f}}, Darker(color, 0.08f));
  m.Ball(0.19f, color).Sides(7).At(0, 0.27f, 0.16f).Around(3).Brighten(0.5f);
}

}  // namespace

const TourGroup& GroupOf(ColorType type) {
  // The order is that of `ColorType`, whose value 1 is the first entry. The table is static, so
  // the returned reference stays valid.
  static const std::array<TourGroup, 9> kGroups = {{{kBlue, PropellerCap},
                                                    {Rgb(0xf03434), HornedHelmet},
                                                    {Rgb(0xffd82e), Crown},
                                                    {Rgb(0x3cc94f), FrogHood},
                                                    {kPink, BunnyEars},
                                                    {Rgb(0x9550ee), Sombrero},
                                                    {Rgb(0xff8a1f), TrafficCone},
                                                    {kCharcoal, TopHat},
                                                    {kSnow, ChefsHat}}};
  // Value 1 gives index 0. A value of 0 wraps round to the largest `size_t` and a value of 10
  // gives index 9, one past the end; `at` throws for both.
  return kGroups.at(static_cast<size_t>(type) - 1);
}

}  // namespace kestrow::PlaneJam
