#include "art/vehicles/motorbike.h"

#include <fmt/core.h>

#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "art/vehicles/beacons.h"
#include "art/vehicles/blueprint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr float kBikeTyre = 0.09f;
constexpr float kBikeRearZ = -0.72f, kBikeFork = 0.66f;
const Vec3 kBikeBlueBeacon{0.16f, 1.16f, -0.86f};
// The bars rise on a riser towards the rider, in the steering head's raked space.
constexpr float kBarsUp = 0.38f, kBarsBack = 0.12f, kBarsHalf = 0.36f;

// The plain finish's curves: what is left of the detail, and the sides round a wheel's axle. A chase sees the
// wheels edge on from behind, where the tyre's own round is its outline and keeps its sides, and their round
// about the axle only as the bike leans.
constexpr float kPlainDetail = 0.6f;
constexpr int kPlainWheelSides = 14, kPlainHubSides = 8;

void BikeWheel(Model& m, Finish finish) {
  const bool fine = finish == Finish::Fine;
  Model& tyre = m.Torus(kBikeWheelRadius - kBikeTyre, kBikeTyre, kRubber).Turn(0, 0, 90);
  Model& disc = m.Cylinder(kBikeWheelRadius - kBikeTyre, 0.05f, kSilver).Turn(0, 0, 90).Round(0.02f);
  Model& hub = m.Cylinder(0.09f, 0.16f, kSteel).Turn(0, 0, 90);
  if (fine) return;
  tyre.Sides(kPlainWheelSides);
  disc.Sides(kPlainWheelSides).Round(0);
  hub.Sides(kPlainHubSides);
}

/// Tank, seat, engine, exhaust and the rear swing arm, round the origin between the wheels.
void BikeFrame(Model& m, const MotorbikeOptions& o) {
  const Color paint = o.police ? kSnow : o.paint;
  const Color trim = o.police ? kNavy : Darker(o.paint, 0.3f);
  m.Ellipsoid({0.2f, 0.14f, 0.34f}, paint).At(0, 0.84f, 0.1f);                                // tank
  m.Box({0.3f, 0.1f, 0.58f}, kInk).Round(0.05f).At(0, 0.84f, -0.36f);                         // seat
  m.Box({0.36f, 0.2f, 0.5f}, trim).Round(0.08f).At(0, 0.66f, -0.52f);                         // tail
  m.Box({0.3f, 0.32f, 0.4f}, kSteel).Round(0.08f).At(0, 0.48f, 0.02f);                        // engine
  m.Cylinder(0.07f, 0.5f, kSilver).Turn(100, 0, 0).At(0.2f, 0.36f, -0.5f);                    // exhaust
  m.Rod({0, 0.85f, 0.38f}, {0, 0.45f, -0.2f}, 0.05f, trim);                                   // down tube
  m.Rod({0.1f, kBikeWheelRadius, kBikeRearZ}, {0.1f, 0.5f, -0.1f}, 0.035f, kSteel).Mirror();  // swing arm
  m.Box({0.42f, 0.24f, 0.12f}, paint).Round(0.05f).At(0, 0.6f, -0.82f);                       // rear guard
  m.Box({0.2f, 0.08f, 0.04f}, kRed).Round(0.02f).At(0, 0.66f, -0.9f);                         // tail lamp
  if (!o.police) return;
  m.Box({0.06f, 0.34f, 0.06f}, kSteel).At(0, 0.98f, -0.86f);
  m.Box({0.44f, 0.09f, 0.1f}, kInk).Round(0.04f).At(0, 1.16f, -0.86f);
  m.Box({0.15f, 0.08f, 0.1f}, kBlue).Round(0.03f).At(kBikeBlueBeacon).Slot(vehicle_slot::kBlueBeacon);
  m.Box({0.15f, 0.08f, 0.1f}, kRed)
      .Round(0.03f)
      .At(kBikeBlueBeacon * Vec3(-1, 1, 1))
      .Slot(vehicle_slot::kRedBeacon);
  m.Box({0.38f, 0.1f, 0.3f}, kNavy).Round(0.04f).At(0.28f, 0.66f, -0.5f).Mirror();  // panniers
}

/// In the steering head's own space, whose -y runs down the fork to the front wheel's axle.
void BikeSteeringHead(Model& m, const MotorbikeOptions& o) {
  const Color paint = o.police ? kSnow : o.paint;
  m.Rod({0.1f, 0.05f, 0}, {0.1f, -kBikeFork, 0}, 0.035f, kSilver).Mirror();  // fork legs
  m.Rod({0, 0.02f, 0}, {0, kBarsUp, -kBarsBack}, 0.035f, kSteel);            // riser
  m.Rod({-kBarsHalf, kBarsUp, -kBarsBack}, {kBarsHalf, kBarsUp, -kBarsBack}, 0.028f, kSteel);
  m.Capsule({kBarsHalf - 0.08f, kBarsUp, -kBarsBack}, {kBarsHalf + 0.04f, kBarsUp, -kBarsBack}, 0.045f, kInk)
      .Mirror();
  m.Ellipsoid({0.19f, 0.17f, 0.13f}, paint).At(0, 0.02f, 0.12f);  // headlamp cowl
  m.Ellipsoid({0.11f, 0.1f, 0.04f}, kCream).At(0, 0.02f, 0.24f).Slot(vehicle_slot::kLamps);
  m.Box({0.3f, 0.05f, 0.34f}, paint).Round(0.025f).Turn(-27, 0, 0).At(0, -kBikeFork + 0.4f, 0.06f);  // guard
  if (o.police) m.Box({0.3f, 0.2f, 0.03f}, kGlass).Round(0.02f).Turn(-20, 0, 0).At(0, 0.25f, 0.14f);
}

std::string BikeKeyOf(const char* part, const MotorbikeOptions& o) {
  return fmt::format("Motorbike{}{}{}{}", part, o.police ? "Police" : "", Hex(o.paint),
                     o.finish == Finish::Fine ? "" : " plain");
}

/// The plain finish coarsens every curve that is not given its sides.
ModelFunction Finished(const MotorbikeOptions& o, std::function<void(Model&, const MotorbikeOptions&)> make) {
  return [o, make = std::move(make)](Model& m) {
    make(m.Detail(o.finish == Finish::Fine ? 1 : kPlainDetail), o);
  };
}

}  // namespace

Motorbike AddMotorbike(Node& lean, const MotorbikeOptions& options) {
  Node& frame = lean.AddChild("Frame");
  Node& handlebar = lean.AddChild("Handlebar", {.position = kSteeringHead, .euler = {kRake, 0, 0}});
  Node& frameModel = AddModel(frame, BikeKeyOf("Frame", options), Finished(options, BikeFrame));
  AddModel(handlebar, BikeKeyOf("Head", options), Finished(options, BikeSteeringHead));

  const std::string wheelKey = options.finish == Finish::Fine ? "MotorbikeWheel" : "MotorbikeWheel plain";
  const auto wheel = [finish = options.finish](Model& m) { BikeWheel(m, finish); };
  Node& rearWheel = frame.AddChild("RearWheel", {.position = {0, kBikeWheelRadius, kBikeRearZ}});
  AddModel(rearWheel, wheelKey, wheel);
  // Upright again below the raked fork.
  Node& frontWheel =
      handlebar.AddChild("FrontAxle", {.position = {0, -kBikeFork, 0}, .euler = {-kRake, 0, 0}})
          .AddChild("FrontWheel");
  AddModel(frontWheel, wheelKey, wheel);

  Beacons* beacons = nullptr;
  if (options.police) {
    beacons = &AddBeacons(frame, frameModel.Require<MeshRenderer>(), kBikeBlueBeacon);
    for (const Beacons::Light& light : beacons->lights) light.halo->Require<SpriteRenderer>().height = 0.6f;
    beacons->SetEnabled(false);
  }
  return {.frame = frame,
          .handlebar = handlebar,
          .seat = frame.AddChild("Seat", {.position = {0, 0.86f, -0.34f}}),
          .leftGrip = handlebar.AddChild("LeftGrip", {.position = {-kBarsHalf, kBarsUp, -kBarsBack}}),
          .rightGrip = handlebar.AddChild("RightGrip", {.position = {kBarsHalf, kBarsUp, -kBarsBack}}),
          .leftPeg = frame.AddChild("LeftPeg", {.position = {-0.2f, 0.34f, -0.1f}}),
          .rightPeg = frame.AddChild("RightPeg", {.position = {0.2f, 0.34f, -0.1f}}),
          .frontWheel = frontWheel,
          .rearWheel = rearWheel,
          .beacons = beacons};
}

}  // namespace kestrow
