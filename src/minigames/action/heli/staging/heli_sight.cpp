#include "minigames/action/heli/staging/heli_sight.h"

#include "art/effects/effects.h"
#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"

namespace kestrow::HelicopterLevel {
namespace {

using namespace palette;

constexpr float kRingRadius = 2.3f;
constexpr float kBeamLength = 4.5f;  ///< Of the sight's beam, up from the ring towards the gun.
/// The gun under the helicopter's nose, from the ring's middle.
const Vec3 kMuzzle = -kSightAhead + Vec3(0, 0.7f, 1.6f);

/// Forty hits burn the car out. The stream strays up to two units from the sight's middle by the road, so
/// that with the car held there most tracers meet it and the rest spatter the road round it: some forty
/// seconds of it, short of the count's fifty. Held off the middle, it burns too slowly to get there first.
constexpr float kTracersASecond = 1.4f, kTracerSpread = 2.4f;
/// Of the stream that only shows, among which the gun's own fly: a machine gun's, where the gun's own alone
/// were a round now and then.
constexpr float kStreamASecond = 14;
constexpr float kTracerSpeed = 70;

/// A tracer as the camera sees it. The camera rides above the gun, so that they fly almost straight away
/// from it, and a short one is a dot: long, thick and orange, which reads on the pale road where a yellow
/// one that added its light turned white.
ParticleOptions Tracer(float rate) {
  return {.rate = rate,
          .loop = true,
          // To the road and a little beyond, where they are taken away as they meet it.
          .lifetime = Length(kMuzzle) / kTracerSpeed + 0.2f,
          .speed = kTracerSpeed,
          .direction = Normalized(-kMuzzle),
          .spread = kTracerSpread,
          // Along with the helicopter, or they fall behind.
          .local = true,
          .size = 0.24f,
          .fade = 0.05f,
          .colors = {kYellow, kGold, kOrange},
          .stretch = 0.1f};
}

Node& BuildBeam(Node& catcher, HelicopterCatcher::Settings& settings) {
  // Only its foot, which narrows as the whole cone to the gun would: drawn up to the gun, it lay over the
  // police car that rides behind the suspect, between him and the helicopter.
  Node& cone = AddUniqueModel(catcher, "Cone", [](Model& m) {
    const float top = kRingRadius * (1 - kBeamLength / Length(kMuzzle));
    m.Lathe({{kRingRadius, 0}, {top, kBeamLength}}, kWhite).Aim(Normalized(kMuzzle)).Sides(24);
  });
  settings.rend = cone.Require<MeshRenderer>();
  // Clear against the street from high up: green and glowing with the car in it, a pale red without.
  settings.active = {.color = Rgb(0x4cd964).WithAlpha(0.45f),
                     .blend = Blend::Alpha,
                     .glow = Rgb(0x4cd964).WithAlpha(0.6f),
                     .doubleSided = true,
                     .receivesShadow = false};
  settings.deactive = {.color = Rgb(0xff8a80).WithAlpha(0.32f),
                       .blend = Blend::Alpha,
                       .glow = Rgb(0xff8a80).WithAlpha(0.25f),
                       .doubleSided = true,
                       .receivesShadow = false};
  return cone;
}

/// The circle that the texts speak of, flat on the road where the cone meets it, with a tick at each quarter
/// pointing in to its middle, where the gun's tracers land: from the flying camera the cone alone reads as a
/// wedge. A cube stands at each side.
void BuildRing(Node& cone, HelicopterCatcher::Settings& settings) {
  Node& ring = AddUniqueModel(cone, "SightRing", [](Model& m) {
    // Seen from 35 m and more, the band's own round shows in its shading alone: half its sides do.
    m.Torus(kRingRadius, 0.16f, kWhite).Sides(40).Detail(0.5f).At(0, 0.12f, 0);
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
      const Vec3 out = FromEuler({0, turn, 0}) * kForward;
      m.Box({0.26f, 0.16f, 0.9f}, kWhite)
          .Round(0.06f)
          .At(out * (kRingRadius - 0.5f) + kUp * 0.12f)
          .Turn(0, turn, 0);
    }
  });
  settings.cubes.emplace_back(ring.Require<MeshRenderer>());
  for (const Vec3 side : {kRight, -kRight}) {
    Node& cube =
        AddModel(cone, "SightCube", [](Model& m) { m.Box(Vec3(0.5f), kWhite).Round(0.1f).At(0, 0.25f, 0); },
                 {.position = side * (kRingRadius + 0.5f)});
    settings.cubes.emplace_back(cube.Require<MeshRenderer>());
  }
  settings.cubesMat = {{.color = Rgb(0xf0483e), .glow = Rgb(0xf0483e).WithAlpha(0.3f)},
                       {.color = Rgb(0x4cd964), .glow = Rgb(0x4cd964).WithAlpha(0.5f)}};
}

/// A tight stream down the middle of the sight: a car held in the middle burns out in about half the time
/// that the count takes to fill, while one held at the rim is in the sight but clear of the tracers. Those
/// that hit throw stars off the car or dust off the road; the stream round them only shows, and goes where
/// it meets either.
void BuildGun(Node& cone) {
  Node& muzzle = cone.AddChild("Machinegun", {.position = kMuzzle});
  const LayerMask meets = MaskOf(kCarLayer) | MaskOf(kGroundLayer);
  auto& gun = muzzle.Add<ParticleEmitter>(Tracer(kTracersASecond));
  gun.collidesWith = meets;
  muzzle.Add<HelicopterDamageSender>();
  gun.hit.Add(muzzle, [&muzzle](const ParticleHit& hit) {
    const bool onTheCar = hit.collider.GetNode().layer == kCarLayer;
    PlayEffect(muzzle, onTheCar ? Effect::HitStars : Effect::Dust, hit.point, onTheCar ? 0.9f : 0.6f);
  });
  muzzle.AddChild("Stream").Add<ParticleEmitter>(Tracer(kStreamASecond)).collidesWith = meets;
}

}  // namespace

Node& BuildSight(Node& catcher, HelicopterCatcher::Settings& settings) {
  Node& cone = BuildBeam(catcher, settings);
  BuildRing(cone, settings);
  // It holds the car while the car's middle is within the ring across the road: wider, it went on counting
  // for a car wholly outside it. Along the road the speed bands keep him about the ring's middle.
  cone.Add<BoxCollider>(Vec3(2 * kRingRadius - kCarHull.x, 6, 11)).isTrigger = true;
  BuildGun(cone);
  return cone;
}

}  // namespace kestrow::HelicopterLevel
