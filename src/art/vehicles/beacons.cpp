/*
 * Flashes two lamps by turns, each through a glowing material slot and a halo sprite. `OnUpdate`
 * runs one clock over both turns and lights one lamp while it darkens the other, and disabling
 * darkens both.
 */
#include "art/vehicles/beacons.h"

#include "art/ui/icons.h"
#include "art/vehicles/blueprint.h"
#include "engine/frame/time.h"
#include "engine/render/sprite_renderer.h"

namespace kestrow {
namespace {

constexpr float kTurnSeconds = 0.4f;

Beacons::Light AddLight(Node& body, Vec3 at, int slot, Color color) {
  Node& halo = body.AddChild("Halo", {.position = at}).SetActive(false);
  halo.Add<SpriteRenderer>(kit::GlowSprite(), 1.5f).color = color;
  return {slot, color, halo};
}

}  // namespace

void Beacons::OnUpdate() {
  seconds_ = Repeat(seconds_ + Time::Delta(), 2 * kTurnSeconds);
  const bool second = seconds_ >= kTurnSeconds;
  // Two peaks in a turn, at 0.1 and 0.3 seconds, between 0.4 and full: the lamp dims between its
  // flashes but goes dark only when its turn ends.
  Show(lights[second], std::abs(std::sin(seconds_ / kTurnSeconds * 2 * kPi)) * 0.6f + 0.4f);
  Show(lights[!second], 0);
}

void Beacons::OnDisable() {
  for (const Light& light : lights) Show(light, 0);
}

void Beacons::Show(const Light& light, float brightness) {
  if (!renderer || !light.halo) return;
  renderer->Slot(light.slot).glow = brightness > 0 ? light.glow.WithAlpha(brightness) : kClear;
  light.halo->SetLocalScale(brightness).SetActive(brightness > 0);
}

Beacons& AddBeacons(Node& body, MeshRenderer& renderer, Vec3 blue) {
  Beacons& beacons = body.Add<Beacons>();
  // Comes before the renderer is set: `Show` does nothing without one.
  beacons.SetEnabled(false);
  beacons.renderer = renderer;
  beacons.lights = {AddLight(body, blue * Vec3(-1, 1, 1), vehicle_slot::kRedBeacon, Rgb(0xff6a5a)),
                    AddLight(body, blue, vehicle_slot::kBlueBeacon, Rgb(0x5ab8ff))};
  return beacons;
}

}  // namespace kestrow
