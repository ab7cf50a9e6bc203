/*
 * Shapes the chase's rocket and loot, sets up the shower of banknotes, and builds the wreck
 * animations of the traffic and the getaway car. The traffic's clips come in mirrored pairs made
 * by one function each, with the side passed as -1 or 1.
 */
#include "minigames/action/tank/staging/tank_props.h"

#include "art/model/model.h"
#include "art/model/palette.h"
#include "minigames/common/road/traffic_wrecks.h"

namespace kestrow::TankLevel {
namespace {

using namespace palette;

void Sack(Model& m) {
  m.Ellipsoid({0.34f, 0.36f, 0.32f}, kKhaki).At(0, 0.32f, 0);
  m.Cone(0.17f, 0.24f, kKhaki).Turn(180, 0, 0).At(0, 0.72f, 0);
  m.Torus(0.09f, 0.035f, kRed).At(0, 0.66f, 0);
  // The gold disc is on the -z side, which faces the tank and its camera.
  m.Cylinder(0.15f, 0.06f, kGold).Aim(kForward).At(0, 0.34f, -0.3f);
}

Clip Blasted(float side) { return WreckTumble({{side * 5, 0, 9}, 4.5f, {0, side * 50, side * -360}}); }

/// It is thrown ahead faster than the tank comes on, so that it stays in the picture.
Clip Rammed(float side) {
  Clip clip = WreckTumble({{side * 6, 0, 26}, 2.6f, {0, side * 160, side * -360}, 1.1f});
  // Fires as the clip begins. Blasted has no such event, so a car hit by a rocket does not set off
  // what listens for "Smash".
  clip.events = {{0, "Smash"}};
  return clip;
}

}  // namespace

void Rocket(Model& m) {
  // The parts are stacked along y and the group is then aimed forward, so a higher y means nearer
  // the nose. The flame, 2.4 long and centred at -1.6, begins at the body's tail at -0.4.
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
  // The L clips throw the car towards negative x, the side for which BuildTrafficCar sets isLeft.
  return WreckGraph({{.name = "RocketHitL", .clip = Blasted(-1)},
                     {.name = "RocketHitR", .clip = Blasted(1)},
                     {.name = "TankHitL", .clip = Rammed(-1)},
                     {.name = "TankHitR", .clip = Rammed(1)}});
}

AnimationGraph GetawayGraph() {
  return WreckGraph({{.name = "CarCrash", .clip = WreckTumble({{0, 0, 2}, 4, {0, 140, 360}, 0.85f})}});
}

}  // namespace kestrow::TankLevel
