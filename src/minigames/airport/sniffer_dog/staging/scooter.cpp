/*
 * Builds the scooter as nested nodes, so that its sources of motion do not overwrite one another:
 * the search steers the outer node, ScooterActing turns the chassis under it, and the clips move
 * the body under that. Rider, dog, wheels and laser hang from the body and share its hum and jolt.
 * Places are in body space, with the floor at y = 0 and +z ahead. The acting part is returned
 * without its scent, which the scene has to set afterwards.
 */
#include "minigames/airport/sniffer_dog/staging/scooter.h"

#include "art/clips/clip_book.h"
#include "art/sets/piece.h"
#include "core/persistence/data_model.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/staging/scooter_acting.h"
#include "minigames/common/level_stage.h"

namespace kestrow::SnifferDog {
namespace {

using namespace palette;

constexpr float kWheelRadius = 0.27f;
constexpr float kLaserReach = 3;
constexpr float kDeck = 0.24f;
const Vec3 kRiderAt{-0.34f, kDeck, 0};
const Vec3 kSidecarAt{0.38f, kDeck, 0.05f};
// In body space this is (-0.34, 0.79, 0.5); the lamp and the beam are both placed from it, so they
// move together.
const Vec3 kEmitterAt = kRiderAt + Vec3(0, 0.55f, 0.5f);

// The hub and star are 0.01 and 0.03 wider than the tyre, so they stand out on both its sides. The
// axle lies along x, the axis that ScooterActing spins.
void Wheel(Model& m) {
  Model& tyre = m.Cylinder(kWheelRadius, 0.15f, kRubber).Round(0.06f).Aim(kRight);
  tyre.Cylinder(0.17f, 0.16f, kSnow).Round(0);
  tyre.Extrude(StarOutline(0.15f), 0.18f, kGold).Turn(90, 0, 0);
}

void Handlebar(Model& m) {
  m.Rod({0, 0, 0.3f}, {0, 0.84f, 0.4f}, 0.04f, kSilver);
  m.Capsule({-0.2f, 0.84f, 0.38f}, {0.2f, 0.84f, 0.38f}, 0.035f, kCharcoal);
  Model& fairing = m.Box({0.42f, 0.5f, 0.14f}, kSnow).Round(0.07f).At(0, 0.36f, 0.41f).Turn(6, 0, 0);
  fairing.Add(sets::Crest).Turn(0, 180, 0).Scale(0.24f).At(0, -0.06f, 0.07f);
  // The handlebar is added at kRiderAt, so that offset is taken off here to bring the lamp back to
  // kEmitterAt.
  m.Cylinder(0.07f, 0.14f, kRed).Aim(kForward).At(kEmitterAt - kRiderAt).Slot(sets::kShining);
}

void Sidecar(Model& m) {
  m.Lathe({{0.3f, -0.1f}, {0.41f, 0}, {0.42f, 0.12f}}, kBlue).Sides(20);
  m.Torus(0.41f, 0.04f, kSnow).At(0, 0.12f, 0);
  m.Cylinder(0.4f, 0.04f, kCoral).Round(0).At(0, 0.07f, 0);
}

void Chassis(Model& m) {
  m.Box({1.4f, 0.13f, 0.62f}, kNavy).Round(0.06f).At(0, kDeck - 0.065f, 0);
  m.Box({0.2f, 0.1f, 0.5f}, kSnow).Round(0.05f).At(0.8f, 2 * kWheelRadius + 0.03f, 0).Mirror();
  m.Add(Handlebar).At(kRiderAt);
  m.Add(Sidecar).At(kSidecarAt);
  for (const auto& [x, color] : {std::pair(-0.14f, kRed), std::pair(0.14f, kCyan)})
    m.Box({0.24f, 0.1f, 0.08f}, color).At(kRiderAt + Vec3(x, -0.05f, -0.32f)).Slot(sets::kShining);
}

/// A sheet of light from the origin down to an arc on the floor ahead.
void LaserFan(Model& m) {
  // From the emitter at height 0.79 the ray drops 0.76, which ends it 0.03 above the floor; u from
  // 0 to 1 swings it from -20 to 20 degrees.
  const auto along = [](float u, float reach) {
    return AngleAxis(Lerp(-20, 20, u), kUp) * Vec3(0, 0.03f - kEmitterAt.y, reach);
  };
  m.Sheet(
       8, 1, [=](float u, float v) { return along(u, kLaserReach) * v; }, kRed)
      .Paint([](Vec3 p) { return kRed.WithAlpha(Lerp(0.6f, 0.2f, p.z / kLaserReach)); });
  // The bright rim, a strip from 3 to 3.1 ahead that is left unpainted and so keeps the full red.
  m.Sheet(
      8, 1, [=](float u, float v) { return along(u, kLaserReach + 0.1f * v); }, kRed);
}

Node& BuildLaser(Node& body) {
  Node& laser = body.AddChild("Laser", {.position = kEmitterAt});
  AddModel(laser, "SnifferLaserFan", LaserFan).Require<MeshRenderer>().Slot(0) = {
      .shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true};
  // Tipped up by as much as the scooter leans at speed, so that the arc stays above the floor.
  laser.Add<Animator>(SharedClip(
      Clip{.loop = true,
           .tracks = {Track::Turn("SnifferLaserFan",
                                  {{0, {-10, -22, 0}}, {0.7f, {-10, 22, 0}}, {1.4f, {-10, -22, 0}}})}}));
  return laser;
}

// The tracks name Body and not the chassis that carries the animator, because ScooterActing sets
// the chassis's angles on every update and would wipe out a turn made there.
AnimationGraph ScooterGraph() {
  const Clip hum{.loop = true, .tracks = {Track::Move("Body", {{0, {}}, {0.2f, {0, 0.02f, 0}}, {0.4f, {}}})}};
  const Clip jolt{.tracks = {Track::Turn(
                      "Body", {{0, {}}, {0.12f, {-16, 0, 0}, Ease::OutQuad}, {0.7f, {}, Ease::OutElastic}})}};
  return AnimationGraph({{.name = "Idle", .clip = hum}, {.name = "Stop", .clip = jolt}});
}

Animator& BuildRider(Node& body) {
  Animator& rider = AddPlayerOfficer(body, {.position = kRiderAt}).BodyAnimator();
  rider.SetGraph(Clips("sniffer_dog")
                     .Graph({{"Parked", "Ride"}, {"Idle", "Ride"}, {"Stop", "Brake"}},
                            {{.from = "Parked", .to = "Idle", .when = {When::True("Idle")}}}));
  return rider;
}

}  // namespace

Scooter BuildScooter(Node& root, DetectionDogController& controller) {
  Node& scooter = root.AddChild("Scooter");
  auto& acting = scooter.Add<ScooterActing>();
  acting.controller = controller;
  acting.chassis = scooter.AddChild("Chassis");
  Node& body = acting.chassis->AddChild("Body");
  sets::AddPiece(body, {.name = "ScooterChassis", .detail = 1}, {}, Chassis);
  for (const int i : {0, 1})
    acting.wheels[i] =
        AddModel(body, "ScooterWheel", Wheel, {.position = {i ? 0.8f : -0.8f, kWheelRadius, 0}});
  acting.wheelRadius = kWheelRadius;
  // The sidecar's cushion is 0.04 thick around y = 0.07, so its top, where the dog goes, is at
  // 0.09.
  acting.dog = AddDog(body, DataModel::SelectedDog, {.position = kSidecarAt + kUp * 0.09f});

  Animator& chassis = acting.chassis->Add<Animator>(ScooterGraph());
  Animator& rider = BuildRider(body);
  return {acting, scooter, chassis, rider, BuildLaser(body)};
}

}  // namespace kestrow::SnifferDog
