#include "minigames/action/tank/staging/tank_props.h"

#include "art/model/model.h"
#include "art/model/palette.h"
#include "art/ui/icon_painter.h"

namespace kestrow::TankLevel {
namespace {

using namespace palette;

void Sack(Model& m) {
  m.Ellipsoid({0.34f, 0.36f, 0.32f}, kKhaki).At(0, 0.32f, 0);
  m.Cone(0.17f, 0.24f, kKhaki).Turn(180, 0, 0).At(0, 0.72f, 0);
  m.Torus(0.09f, 0.035f, kRed).At(0, 0.66f, 0);
  m.Cylinder(0.15f, 0.06f, kGold).Aim(kForward).At(0, 0.34f, -0.3f);
}

kit::Stencil Ring(float radius, float width) {
  return kit::Stencil::Disc({}, radius + width / 2) - kit::Stencil::Disc({}, radius - width / 2);
}

Sprite Inked(const kit::Stencil& figure) {
  kit::IconPainter painter(192);
  painter.Fill(figure.Grown(2.5f), kInk);
  painter.Fill(figure, kSnow);
  return MakeSprite(painter.Result(), {.mipmaps = true});
}

struct Flight {
  Vec3 landing;
  float height;
  Vec3 spin;
  float seconds = 1;
};

Clip Tumble(const Flight& f) {
  const Vec3 top = f.landing * 0.6f + kUp * f.height;
  return {.tracks = {Track::Move("Wreck", {{0, {}},
                                           {f.seconds * 0.45f, top, Ease::OutQuad},
                                           {f.seconds, f.landing, Ease::InQuad}}),
                     Track::Turn("Wreck", {{0, {}}, {f.seconds, f.spin, Ease::OutSine}})}};
}

Clip Blasted(float side) { return Tumble({{side * 5, 0, 9}, 4.5f, {0, side * 50, side * -360}}); }

/// It is thrown ahead faster than the tank comes on, so that it stays in the picture.
Clip Rammed(float side) {
  Clip clip = Tumble({{side * 6, 0, 26}, 2.6f, {0, side * 160, side * -360}, 1.1f});
  clip.events = {{0, "Smash"}};
  return clip;
}

/// A clip's fade is a share of the one before it, so the resting one is short.
Clip Resting() { return {.length = 0.2f, .loop = true}; }

}  // namespace

void Rocket(Model& m) {
  Model& body = m.Group().Aim(kForward);
  body.Cylinder(0.17f, 0.8f, kSnow);
  body.Cone(0.18f, 0.4f, kRed).At(0, 0.6f, 0);
  body.Box({0.04f, 0.3f, 0.26f}, kRed).At(0, -0.3f, 0.24f).Around(4);
  body.Cone(0.2f, 2.4f, kYellow).Turn(180, 0, 0).At(0, -1.6f, 0).Brighten(1);
}

/// Only ever seen on the getaway car, some 30 pixels tall.
void Loot(Model& m) {
  m.Detail(0.35f);
  m.Add(Sack).At(0.55f, 0, -0.35f).Turn(0, -15, -10).Mirror();
  m.Add(Sack).At(0.52f, 0.1f, 0.3f).Scale(1.1f).Mirror();
}

void Gantry(Model& m, float width) {
  m.Box({0.7f, kGantryBoardHeight, 0.7f}, kSteel).At(width / 2 + 0.6f, kGantryBoardHeight / 2, 0).Mirror();
  m.Box({width + 2.4f, 2.5f, 0.8f}, kSnow).At(0, kGantryBoardHeight, 0).Round(0.3f);
  m.Box({width + 1.9f, 2.0f, 0.9f}, kDeepGreen).At(0, kGantryBoardHeight, 0).Round(0.25f);
  for (int row = 0; row < 2; ++row) {
    m.Box({1, 0.04f, 1}, kSnow)
        .Round(0)
        .At(0.5f + row - width / 2, 0.02f, row)
        .Repeat(RoundToInt(width / 2), kRight * 2.0f);
  }
}

Sprite ReticleSprite() {
  static const Sprite sprite = [] {
    kit::Stencil figure = Ring(27, 5) + kit::Stencil::Disc({}, 3);
    for (const float turn : {0, 90, 180, 270})
      figure = figure + kit::Stencil::Stroke({{0, 17}, {0, 36}}, 5).Turned(turn);
    return Inked(figure);
  }();
  return sprite;
}

Sprite ReloadSprite() {
  static const Sprite sprite = Inked(Ring(43, 7));
  return sprite;
}

ParticleOptions FlyingBanknotes() {
  return {.rate = 16,
          .loop = true,
          .lifetime = 0.9f,
          .speed = {3, 6},
          .spread = 60,
          .gravity = 6,
          .size = {0.2f, 0.26f},
          .colors = {kGreen, kMint},
          .angle = {0, 360},
          .spin = {-200, 200},
          .flutter = 500,
          .aspect = 2,
          .shape = ParticleShape::Square};
}

AnimationGraph TrafficGraph() {
  return AnimationGraph({{.name = "Default", .clip = Resting()},
                         {.name = "RocketHitL", .clip = Blasted(-1)},
                         {.name = "RocketHitR", .clip = Blasted(1)},
                         {.name = "TankHitL", .clip = Rammed(-1)},
                         {.name = "TankHitR", .clip = Rammed(1)}});
}

AnimationGraph GetawayGraph() {
  return AnimationGraph({{.name = "Default", .clip = Resting()},
                         {.name = "CarCrash", .clip = Tumble({{0, 0, 2}, 4, {0, 140, 360}, 0.85f})}});
}

}  // namespace kestrow::TankLevel
