/*
 * Models a tank on top of a Vehicle and moves what the Vehicle does not: cleats, turret and
 * barrel. Chassis and Tracks go into the Vehicle's blueprint, while turret, cannon and cleats are
 * nodes on its body and rock with it. OnAttach builds those nodes, PlaceCleats lays the cleats out
 * again at each late update from the distance rolled, and AimAt and Recoil act on request. The
 * node needs its Vehicle before its Tank, the order AddTank keeps.
 */
#include "art/vehicles/tank.h"

#include "art/model/model_cache.h"
#include "art/vehicles/fittings.h"
#include "art/vehicles/vehicles.h"
#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

using namespace palette;
using namespace fittings;

// A track is two half circles joined by straights.
constexpr float kTrackRadius = 0.46f, kTrackReach = 1.35f;
// Two straights of 2 * 1.35 each and two half circles that make one circle of radius 0.46: 5.4 +
// 2.89, about 8.29 round.
constexpr float kTrackLength = 4 * kTrackReach + 2 * kPi * kTrackRadius;
constexpr float kTrackX = 1.1f, kTrackWidth = 0.56f, kTrackHeight = 0.5f;
constexpr int kCleats = 18;

constexpr float kBarrelLength = 1.9f;
constexpr float kLowestAim = 12, kHighestAim = -40;
/// As a plain car's body.
constexpr float kPlainDetail = 0.55f;

/// Backwards along the ground from the front, and forwards again along the top.
Pose PlaceOnTrack(float distance) {
  // Half the loop is a straight of 2.7, then a half circle of 1.45; `half` turns the same sum by
  // 180 degrees for the other half. At 3.42 the straight is used up and bend is 90, so the cleat
  // is at the very back: z = -1.35 - 0.46 = -1.81, height 0.5.
  const float along = Repeat(distance, kTrackLength / 2);
  const float bend = std::max(along - 2 * kTrackReach, 0.0f) / kTrackRadius * kRadToDeg;
  const float half = Repeat(distance, kTrackLength) < kTrackLength / 2 ? 0 : 180;
  // Held at -kTrackReach once the straight ends, so that the half circle turns about a fixed
  // centre.
  const Vec3 onStraight = FromEuler({half, 0, 0}) * kForward * std::max(kTrackReach - along, -kTrackReach);
  const Vec3 turn{half + bend, 0, 0};
  return {kUp * kTrackHeight + onStraight + FromEuler(turn) * -kUp * kTrackRadius, turn};
}

void Cleats(Model& m) {
  m.Box({kTrackWidth + 0.04f, 0.08f, 0.2f}, kDeepSlate).Round(0).At(kTrackX, 0, 0).Mirror();
}

void Tracks(Coachwork& c) {
  Outline loop = surfaces::Arc({kTrackReach, kTrackHeight}, kTrackRadius, -90, 90, 7);
  for (Vec2 point : surfaces::Arc({-kTrackReach, kTrackHeight}, kTrackRadius, 90, 270, 7))
    loop.push_back(point);
  SideView(c.body, loop, kTrackWidth, kInk).Round(0.04f).At(kTrackX, 0, 0).Mirror();
  for (int i = 0; i < 4; ++i) {
    c.AddAxle({.z = kTrackReach * (i / 1.5f - 1),
               .radius = 0.38f,
               .lift = kTrackHeight - 0.38f,
               .width = 0.1f,
               .outset = 0.42f,
               .rim = kGold,
               .hub = kCocoa,
               .arch = kClear,
               // The chase shows only a sliver of the plain rims; the close-up keeps its tyres.
               .inTrack = !c.IsFine()});
  }
  const Outline guard{{-1.95f, 0.82f}, {-1.6f, 1.04f}, {1.6f, 1.04f},   {1.95f, 0.82f},
                      {2.02f, 0.95f},  {1.66f, 1.22f}, {-1.66f, 1.22f}, {-2.02f, 0.95f}};
  SideView(c.body, RoundCorners(guard, 0.15f, 2), 0.68f, kSnow).Round(0.05f).At(kTrackX, 0, 0).Mirror();
}

void Chassis(Coachwork& c) {
  c.SetHull({.deck = {{-1.85f, 1.3f}, {-1.3f, 1.45f}, {1, 1.45f}, {1.95f, 1.1f}},
             .width = 2,
             .sill = 0.4f,
             .taper = 0.15f},
            kDeepBlue);
  Tracks(c);
  // The chase follows the plain tank from behind, and its nose faces the road ahead.
  if (c.IsFine()) {
    RoundHeadlamps(c, 0.5f, 0.8f);
    Grille(c, 0.76f, {0.56f, 0.28f});
  }
  BonnetStar(c, 1.45f, 0.27f);
  TailLamps(c, 0.98f, {0.24f, 0.2f});
  Exhausts(c, 0.5f);
  c.body.Add(Crest, 0.46f, kGold, kNavy).Turn(0, 180, 0).At(0, 0.88f, -1.86f);
  c.body.Box({1.1f, 0.06f, 0.07f}, kNavy).Round(0).At(0, 1.43f, -1.42f).Repeat(3, {0, 0.01f, 0.13f});
  DomeBeacons(c, {kTrackX, 1.22f, -1.3f}, kNavy);
}

void TurretShell(Model& m) {
  m.Cylinder(0.72f, 0.2f, kNavy).Round(0);
  m.Lathe({{0, 0.08f}, {0.92f, 0.08f}, {0.76f, 0.86f}, {0, 0.92f}}, kSnow).Round(0.26f).Sides(22);
  // At height 0.33 the shell's wall has a radius of 0.87, so the band stands about 0.015 proud.
  // Both have 22 sides, which keeps their flats parallel.
  m.Lathe({{0.885f, 0.33f}, {0.84f, 0.55f}}, kBlue).Sides(22);
  m.Add(Crest, 0.48f, kGold, kNavy).Turn(-12, 90, 0).At(0.875f, 0.46f, 0).Mirror();
  Model& hatch = m.Cylinder(0.36f, 0.14f, kNavy).At(0, 0.94f, -0.12f);
  hatch.Dome({0.3f, 0.13f, 0.3f}, kBlue)
      .At(0, 0.06f, 0)
      .Torus(0.08f, 0.025f, kGold)
      .Turn(0, 0, 90)
      .At(0, 0.14f, 0);
  m.Rod({-0.5f, 0.8f, -0.4f}, {-0.55f, 1.6f, -0.55f}, 0.02f, kCharcoal);
  m.Ball(0.07f, kRed).At(-0.55f, 1.6f, -0.55f);
}

void Cannon(Model& m) {
  m.Ball(0.32f, kNavy);
  Model& tube = m.Group().Aim(kForward).Sides(16);
  tube.Lathe({{0.2f, 0}, {0.16f, kBarrelLength - 0.3f}}, kDeepBlue);
  tube.Cylinder(0.22f, 0.12f, kGold).At(0, 0.55f, 0);
  // Centred at 1.7 and 0.4 long, the orange ring ends at kBarrelLength, where the muzzle node is.
  // The dark core is 0.01 longer and so shows as the bore.
  tube.Cylinder(0.26f, 0.4f, kOrange).At(0, kBarrelLength - 0.2f, 0).Cylinder(0.16f, 0.41f, kInk).Round(0);
}

}  // namespace

void Tank::OnAttach() {
  // The plain finish leaves the sides that are given, the turret's and the barrel's, and coarsens the rest.
  const bool fine = finish_ == Finish::Fine;
  const auto finished = [fine](void (*make)(Model&)) {
    return [fine, make](Model& m) { make(m.Detail(fine ? 1 : kPlainDetail)); };
  };
  Node& turret = GetVehicle().Body().AddChild("Turret", {.position = {0, 1.45f, -0.1f}});
  AddModel(turret, fine ? "TankTurret" : "TankTurret plain", finished(TurretShell));
  Node& cannon = AddModel(turret.AddChild("Barrel", {.position = {0, 0.48f, 0.7f}}),
                          fine ? "TankCannon" : "TankCannon plain", finished(Cannon));
  // Hung on the cannon rather than on "Barrel", so that it goes back with the recoil.
  cannon.AddChild("Muzzle", {.position = kForward * kBarrelLength});
  for (int i = 0; i < kCleats; ++i) {
    Node& cleat = AddModel(GetVehicle().Body(), "TankCleats", Cleats);
    // They lie on the track's own outline, a few centimetres proud of it: its shadow is theirs.
    cleat.Require<MeshRenderer>().castsShadow = false;
    cleats_.emplace_back(cleat);
  }
  PlaceCleats();
}

void Tank::PlaceCleats() {
  // Wrapped as a double first, so that a long drive costs the float no precision. fmod keeps the
  // sign: after reversing, PlaceOnTrack gets distances below zero.
  const auto rolled = static_cast<float>(std::fmod(GetVehicle().Rolled(), kTrackLength));
  for (int i = 0; i < kCleats; ++i)
    cleats_[i]->SetLocalPose(PlaceOnTrack(rolled + kTrackLength * i / kCleats));
}

void Tank::AimAt(Vec3 point) {
  // Taken in the body's space, because the turret's own space already holds its present turn. The
  // barrel must come second: its pitch is worked out in the turret's new heading. A point 1 ahead
  // of the barrel and 1 above it asks for -45 degrees and gets -40.
  const Vec3 fromTurret = GetVehicle().Body().ToLocal(point) - Turret().LocalPosition();
  Turret().SetLocalEuler({0, std::atan2(fromTurret.x, fromTurret.z) * kRadToDeg, 0});
  const Vec3 fromBarrel = Turret().ToLocal(point) - Barrel().LocalPosition();
  Barrel().SetLocalEuler(
      {Clamp(-std::atan2(fromBarrel.y, fromBarrel.z) * kRadToDeg, kHighestAim, kLowestAim), 0, 0});
}

void Tank::Recoil() {
  // Child 0 is the cannon that OnAttach hangs under "Barrel"; a child put before it would kick in
  // its place.
  Node& cannon = Barrel().Child(0);
  tween::MoveLocal(cannon.SetLocalPosition(kForward * -0.45f), {}, 0.45f);
  GetVehicle().Jolt(-Turret().Forward());
}

Tank& AddTank(Node& parent, const Pose& pose, Finish finish) {
  Node& node = parent.AddChild("Tank", pose);
  node.Add<Vehicle>(
      CachedBlueprint(finish == Finish::Fine ? "tank" : "tank plain", Chassis, Glazing::Tinted, finish));
  return node.Add<Tank>(finish);
}

Sprite TankPicture() {
  return VehiclePicture("tank", [](Node& root) { AddTank(root).Barrel().SetLocalEuler({-10, 0, 0}); });
}

}  // namespace kestrow
