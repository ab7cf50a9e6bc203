/*
 * Models the hall behind the line-up as three unique meshes: a floor with a carpet, a decorated
 * wall and two bunches of balloons. Small shape functions draw around their own origin, and the
 * larger ones place, scale and mirror them. None of the three casts a shadow.
 */
#include "shell/creation/parade_hall.h"

#include "art/model/model_cache.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr float kWallZ = 1.7f;

// Layers differ slightly in thickness so that their faces don't coincide: gold rises to 0.008 and
// red to 0.012. The red is 0.14 smaller each way, which leaves a gold edge of 0.07.
void Floor(Model& m) {
  m.Box({14, 0.1f, 14}, Rgb(0xf0d3a4)).At(0, -0.05f, -4).Round(0);
  // 28 seams half a unit apart run from x = -6.75 to 6.75.
  m.Box({0.02f, 0.004f, 14}, Rgb(0xdfbd88)).At(-6.75f, 0, -4).Round(0).Repeat(28, {0.5f, 0, 0});
  m.Box({3.7f, 0.016f, 1.2f}, kGold).Round(0);
  m.Box({2.5f, 0.016f, 8}, kGold).At(0, 0, -4.6f).Round(0);
  m.Box({3.56f, 0.024f, 1.06f}, Rgb(0xd9473f)).Round(0);
  // Starts at z = -0.53, just where the red of the cross piece ends, so it covers the gold edge
  // between them.
  m.Box({2.36f, 0.024f, 8}, Rgb(0xd9473f)).At(0, 0, -4.53f).Round(0);
  // The side rows start 0.45 further on, half the step of 0.9, so the stars are staggered.
  for (const Vec3 first : {Vec3(0, 0, -0.8f), Vec3(-0.8f, 0, -1.25f), Vec3(0.8f, 0, -1.25f)}) {
    m.Extrude(StarOutline(0.17f), 0.027f, Rgb(0xf07a55)).Turn(90, 0, 0).At(first).Repeat(6, {0, 0, -0.9f});
  }
}

// Each layer is smaller but deeper than the one before, so it stands out in front of it.
void Crest(Model& m) {
  m.Cylinder(0.62f, 0.08f, kGold).Aim(kForward).Detail(2);
  m.Cylinder(0.52f, 0.12f, kNavy).Aim(kForward).Detail(2);
  m.Extrude(StarOutline(0.43f), 0.2f, kGold).Round(0.03f);
}

void Bunting(Model& m) {
  constexpr Color kFlags[] = {kRed, kSnow, kGold, kBlue};
  const auto along = [](float t) { return Vec3(2.6f * t, -0.32f * std::sin(t * kPi), 0); };
  m.Tube({along(0), along(0.25f), along(0.5f), along(0.75f), along(1)}, 0.012f, kSnow);
  for (int i = 0; i < 8; ++i) {
    const float t = (i + 0.5f) / 8;
    // The tilt follows the string. Its slope is 0.32 * pi / 2.6 at the ends, or about 21 degrees,
    // and falls to nothing in the middle.
    m.Extrude({{-0.13f, 0}, {0, -0.3f}, {0.13f, 0}}, 0.015f, kFlags[i % 4])
        .At(along(t))
        .Turn(0, 0, -21 * std::cos(t * kPi));
  }
}

void Wall(Model& m) {
  m.Box({14, 9, 0.2f}, Rgb(0xa9d6ff)).At(0, 4.5f, 0.1f).Round(0);
  m.Box({14, 0.9f, 0.1f}, Rgb(0x6fa8ee)).At(0, 0.45f, 0).Round(0);
  m.Box({14, 0.1f, 0.16f}, kSnow).At(0, 0.9f, 0);
  m.Box({14, 0.14f, 0.14f}, kSnow).At(0, 0.07f, 0);
  m.Capsule(0.17f, 9, kDeepBlue).At(1.72f, 4.3f, -0.15f).Repeat(5, {0.26f, 0, -0.02f}).Mirror();
  m.Add(Crest).At(0, 2.1f, -0.03f).Scale(0.85f);
  // At z = -0.45 the string clears the columns, whose foremost surface is at -0.23 - 0.17 = -0.40.
  m.Add(Bunting).At(0, 3.05f, -0.45f).Mirror();
}

void Balloons(Model& m) {
  const std::pair<Vec3, Color> kBunch[] = {
      {{-0.16f, 2.1f, 0}, kRed}, {{0.18f, 2.25f, 0.05f}, kSnow}, {{-0.02f, 2.52f, 0.1f}, kGold}};
  m.Dome({0.12f, 0.12f, 0.12f}, kGold);
  for (const auto& [at, color] : kBunch) {
    m.Rod({}, at, 0.006f, kSnow);
    m.Ellipsoid({0.19f, 0.23f, 0.19f}, color).At(at).Detail(1.5f);
  }
}

}  // namespace

void AddParadeHall(Node& stage) {
  // Lowered by the 0.012 that the red carpet rises, so its top lies at y = 0 under the recruits'
  // feet.
  AddUniqueModel(stage, "Floor", Floor, {.position = {0, -0.012f, 0}}).Require<MeshRenderer>().castsShadow =
      false;
  AddUniqueModel(stage, "Wall", Wall, {.position = {0, 0, kWallZ}}).Require<MeshRenderer>().castsShadow =
      false;
  AddUniqueModel(stage, "Balloons", [](Model& m) { m.Add(Balloons).At(1.45f, 0, 1).Mirror(); })
      .Require<MeshRenderer>()
      .castsShadow = false;
}

}  // namespace kestrow
