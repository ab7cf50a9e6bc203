/*
 * Builds the helicopter as a body with its two rotors on child nodes, so that either turns without
 * its mesh being rebuilt. Both public functions end in BuildHelicopter, whose flag picks the full
 * or the coarse meshes, while the node layout stays the same for both. Positions are in the body's
 * space, with the ground at y = 0, and the constants tie the meshes to the nodes placed over them.
 */
#include "art/vehicles/helicopter.h"

#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/vehicles/beacons.h"
#include "art/vehicles/blueprint.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

using namespace palette;

// Places the blue lens and is also handed to AddBeacons. The red lens is its mirror image across x
// = 0, at {-0.22, 2.3, -0.6}.
const Vec3 kCopterBlueBeacon{0.22f, 2.3f, -0.6f};
constexpr float kCopterMast = 2.55f;

void CopterBody(Model& m) {
  m.Ellipsoid({0.95f, 0.95f, 1.45f}, kSnow).At(0, 1.45f, 0.25f);                         // cabin
  m.Ellipsoid({0.8f, 0.7f, 0.9f}, kGlass).At(0, 1.6f, 0.9f).Slot(vehicle_slot::kGlass);  // bubble
  m.Box({1.5f, 0.5f, 2.2f}, kNavy).Round(0.25f).At(0, 1.05f, 0.05f);                     // belly stripe
  m.Capsule({0, 1.5f, -1}, {0, 1.8f, -4.2f}, 0.28f, kSnow);                              // tail boom
  m.Box({0.1f, 1, 0.7f}, kNavy).Round(0.05f).At(0, 2.2f, -4.1f);                         // fin
  m.Box({1.3f, 0.08f, 0.4f}, kNavy).Round(0.04f).At(0, 1.8f, -3.9f);                     // tail plane
  m.Rod({0.55f, 0.05f, 0.9f}, {0.55f, 0.05f, -0.9f}, 0.06f, kSteel).Mirror();            // skids
  m.Rod({0.55f, 0.05f, 0.5f}, {0.4f, 0.7f, 0.4f}, 0.05f, kSteel).Mirror();
  m.Rod({0.55f, 0.05f, -0.5f}, {0.4f, 0.7f, -0.5f}, 0.05f, kSteel).Mirror();
  // Set half its 0.4 height below kCopterMast, so that its top ends at 2.55, where the rotor's
  // node turns.
  m.Cylinder(0.14f, 0.4f, kSteel).At(0, kCopterMast - 0.2f, 0);        // mast
  m.Box({1.4f, 0.1f, 0.3f}, kNavy).Round(0.04f).At(0, 1.1f, -0.1f);    // stub wings
  // The Muzzle node repeats this 0.72 height, just past the pod's 1.6 end, so the two have to move
  // together.
  m.Capsule({0, 0.72f, 1}, {0, 0.72f, 1.6f}, 0.13f, kCharcoal);        // gun pod
  m.Box({0.42f, 0.12f, 0.14f}, kInk).Round(0.05f).At(0, 2.3f, -0.6f);  // light bar
  m.Box({0.17f, 0.1f, 0.15f}, kBlue).Round(0.04f).At(kCopterBlueBeacon).Slot(vehicle_slot::kBlueBeacon);
  m.Box({0.17f, 0.1f, 0.15f}, kRed)
      .Round(0.04f)
      .At(kCopterBlueBeacon * Vec3(-1, 1, 1))
      .Slot(vehicle_slot::kRedBeacon);
}

void CopterRotor(Model& m) {
  m.Cylinder(0.2f, 0.14f, kCharcoal);
  for (const float turn : {0.0f, 90.0f})
    m.Box({7.2f, 0.05f, 0.34f}, kDeepSlate).Round(0.03f).Turn(0, turn, 0).At(0, 0.05f, 0);
}

// The blade is thin along x and the hub is tipped over from y to x, which is the axis that the
// node spins about.
void CopterTailRotor(Model& m) {
  m.Box({0.05f, 1.2f, 0.16f}, kDeepSlate).Round(0.02f);
  m.Cylinder(0.08f, 0.12f, kCharcoal).Turn(0, 0, 90);
}

/// What is left of the detail of a helicopter seen only by its shadow: its outline stays within a few
/// centimetres of the whole one's, finer than its shadow shows from the chase's height.
constexpr float kShadowDetail = 0.5f;

/// A part of it, coarser where only its shadow is seen.
Node& AddPart(Node& node, const std::string& name, void (*make)(Model&), bool shadowOnly) {
  // The suffix keeps the coarse mesh under a name of its own, apart from the full one.
  if (!shadowOnly) return AddModel(node, name, make);
  return AddModel(node, name + " shadow", [make](Model& m) { make(m.Detail(kShadowDetail)); });
}

Helicopter BuildHelicopter(Node& parent, const Pose& pose, bool shadowOnly) {
  Node& body = parent.AddChild("Helicopter", pose);
  Node& model = AddPart(body, "PoliceHelicopter", CopterBody, shadowOnly);
  Node& rotor = body.AddChild("Rotor", {.position = {0, kCopterMast, 0}});
  AddPart(rotor, "PoliceHelicopterRotor", CopterRotor, shadowOnly);
  // Standing 0.18 to the side keeps the blade clear of the fin, which is only 0.05 to each side of
  // the middle.
  Node& tail = body.AddChild("TailRotor", {.position = {0.18f, 1.9f, -4.1f}});
  AddPart(tail, "PoliceHelicopterTailRotor", CopterTailRotor, shadowOnly);
  // Needs the body's mesh renderer, so the body's model has to be added first.
  Beacons& beacons = AddBeacons(body, model.Require<MeshRenderer>(), kCopterBlueBeacon);
  return {.body = body,
          .rotor = rotor,
          .tailRotor = tail,
          .muzzle = body.AddChild("Muzzle", {.position = {0, 0.72f, 1.65f}}),
          .rocketRack = body.AddChild("RocketRack", {.position = {0.7f, 0.95f, 0.1f}}),
          .beacons = beacons};
}

}  // namespace

Helicopter AddHelicopter(Node& parent, const Pose& pose) { return BuildHelicopter(parent, pose, false); }

Helicopter AddHelicopter(Node& parent, ShadowOnly) { return BuildHelicopter(parent, {}, true); }

}  // namespace kestrow
