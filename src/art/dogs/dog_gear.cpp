/*
 * Dresses and marks one dog by adding shapes to the places that DogModeller hands out.
 * ModelDogGear puts on the vest and the collar first, then runs one function from kExtras for each
 * entry in the breed's extras. A function picks a place such as Trunk, Collar or Head, which
 * settles the bone and the axes its numbers are measured in. Sizes that must fit the body come
 * from OnTrunk, NeckRadius and the skeleton, so they follow the breed.
 */
#include "art/dogs/dog_model.h"

namespace kestrow {
namespace {

using namespace palette;

// The ends are in OnTrunk's share of the length, -1 to 1. kPadding lifts the cloth off the coat,
// far above a marking's 0.0022 a layer.
constexpr float kVestFrom = -0.2f, kVestTo = 0.55f, kPadding = 0.022f;

void Vest(DogModeller& dog) {
  const Breed& breed = dog.breed;
  Model& vest = dog.Trunk().Sides(16);
  vest.Lathe(dog.TrunkProfile(kVestFrom, kVestTo, 3, kPadding), breed.vest);
  for (float edge : {kVestFrom, kVestTo}) {
    const Vec3 at = dog.OnTrunk({0, edge});
    // The trim stands 0.005 proud of the vest, and its profile starts and ends 0.01 inside the
    // trunk, which hides the vest's open edge.
    const float outer = at.z + kPadding + 0.005f;
    vest.Lathe({{at.z - 0.01f, -0.02f}, {outer, -0.014f}, {outer, 0.014f}, {at.z - 0.01f, 0.02f}}, breed.trim)
        .At(0, at.y, 0);
  }
  const float middle = (kVestFrom + kVestTo) / 2;
  // The direction follows from the 72 degrees: the surface there faces (sin 72, cos 72), or 1 to
  // 0.32. Change one and the other must change too. kForward is up in Trunk's space.
  vest.Extrude(StarOutline(0.058f), 0.02f, kGold)
      .At(dog.OnTrunk({72, middle}, kPadding))
      .Turn(LookRotation({1, 0, 0.32f}, kForward))
      .Mirror();
}

void Collar(DogModeller& dog) {
  const float radius = dog.NeckRadius();
  Model& collar = dog.Collar();
  collar
      .Lathe({{radius - 0.01f, -0.028f},
              {radius + 0.02f, -0.02f},
              {radius + 0.02f, 0.02f},
              {radius - 0.01f, 0.028f}},
             dog.breed.collar)
      .Sides(14);
  collar.Extrude(ShieldOutline(0.07f, 0.08f), 0.016f, kGold).At(0, -0.035f, radius + 0.042f).Turn(-42, 0, 0);
}

void Spots(DogModeller& dog) {
  const Color color = dog.breed.coat.ears;
  // The radii mix units: 14 degrees round the trunk and 0.1 of its half length. The nearest spots
  // end at -0.26 and 0.64, clear of the vest's -0.2 to 0.55.
  for (Vec2 at : {Vec2(12, -0.45f), Vec2(-42, -0.42f), Vec2(52, -0.62f), Vec2(-15, -0.72f), Vec2(95, -0.36f),
                  Vec2(-90, -0.38f), Vec2(62, 0.74f), Vec2(-66, 0.75f)})
    dog.MarkTrunk({.center = at, .radii = {14, 0.1f}}, color);
  // The third number is the size in degrees, so 8 gives an oval with radii 9.6 by 8.
  for (Vec3 at : {Vec3(-8, 52, 8), Vec3(58, -22, 8), Vec3(-55, -18, 6), Vec3(34, 58, 7), Vec3(-42, -36, 5),
                  Vec3(150, 20, 12), Vec3(-160, -5, 10), Vec3(-140, 42, 9)})
    dog.MarkSkull({.center = Vec2(at), .radii = {at.z * 1.2f, at.z}}, color);
  for (const DogLeg& leg : kDogLegs) {
    const Vec3 out = Normalized(Vec3(leg.side, 0, leg.fore ? 0.8f : -0.1f));
    const float radius = dog.breed.leg * (leg.fore ? 1.2f : 1.42f);
    // The spot lies 35% of the way up from the shin joint to the thigh joint, hence the thigh
    // bone, and is sunk 0.004 into the leg.
    const Vec3 at = Lerp(dog.bones[leg.shin], dog.bones[leg.thigh], 0.35f) + out * (radius - 0.004f);
    dog.Body(leg.thigh).Dome({0.026f, 0.012f, 0.032f}, color).At(at).Aim(out).Sides(8);
  }
}

void Beard(DogModeller& dog) {
  const Breed::Coat& coat = dog.breed.coat;
  const float tip = DogSkeleton::Nose(dog.breed).z;
  Model& head = dog.Head().Sides(10);
  head.Ellipsoid({0.042f, 0.072f, 0.075f}, coat.muzzle)
      .At(0.062f, -0.088f, tip - 0.095f)
      .Turn(0, -14, 28)
      .Mirror()
      .Brighten(0.5f);
  head.Capsule(dog.OnSkull({17, 34}), dog.OnSkull({44, 33}, 0.02f), 0.026f, coat.brows)
      .Taper(0.014f)
      .Mirror()
      .Sides(8);
}

void Ruff(DogModeller& dog) {
  dog.Head()
      .Lathe({{0.075f, 0}, {0.07f, 0.05f}, {0.04f, 0.1f}, {0, 0.135f}}, dog.breed.coat.cheeks)
      .At(0.115f, -0.055f, 0.025f)
      .Aim({1, -0.35f, -0.15f})
      .Mirror()
      .Sides(10)
      .Brighten(0.5f);
}

void Wrinkles(DogModeller& dog) {
  const Color color = Darker(dog.breed.coat.base, 0.25f);
  dog.MarkSkull({{0, 42}, {16, 1.8f}}, color);
  dog.MarkSkull({{0, 34}, {10, 1.8f}}, color);
}

void Studs(DogModeller& dog) {
  dog.Collar()
      .Cone(0.018f, 0.042f, kSnow)
      .At(dog.NeckRadius() + 0.036f, 0, 0)
      .Aim(kRight)
      .Around(10)
      .Sides(6);
}

void Cap(DogModeller& dog) {
  Model& cap = dog.Head().Group().At(0, 0.158f, 0.02f).Turn(-4, 0, 6).Sides(14);
  cap.Lathe({{0.09f, -0.01f}, {0.09f, 0.04f}, {0.122f, 0.075f}, {0.11f, 0.095f}, {0, 0.105f}}, kNavy);
  // A radius of 0.094 keeps the band just outside the cap's 0.09 wall.
  cap.Lathe({{0.094f, 0.016f}, {0.094f, 0.032f}}, kGold);
  cap.Dome({0.085f, 0.018f, 0.08f}, kInk).At(0, 0.004f, 0.065f).Turn(12, 0, 0).Sides(10);
  cap.Extrude(StarOutline(0.028f), 0.012f, kGold).At(0, 0.06f, 0.114f).Turn(20, 0, 0);
}

void Beacon(DogModeller& dog) {
  Model& beacon = dog.Trunk().Group().At(dog.OnTrunk({0, -0.02f}, kPadding)).Aim(kForward).Sides(10);
  beacon.Cylinder(0.058f, 0.04f, kSilver).Round(0);
  beacon.Capsule(0.046f, 0.19f, kRed).At(0, 0.02f, 0).Brighten(1);
}

void Neckerchief(DogModeller& dog) {
  const Outline cloth = RoundCorners({{-0.12f, 0.03f}, {0, -0.12f}, {0.12f, 0.03f}}, 0.02f, 2);
  Model& front = dog.Collar().Group().At(0, -0.012f, dog.NeckRadius() + 0.012f).Turn(-42, 0, 0);
  // Bends the cloth back round the neck: the middle stays put, while a corner at x = 0.12 moves
  // back 0.043.
  front.Extrude(cloth, 0.02f, dog.breed.collar).Warp([](Vec3 p) { return p - kForward * (p.x * p.x * 3); });
}

/// In the order of Breed::Extra.
constexpr std::array kExtras{Spots, Beard, Ruff, Wrinkles, Studs, Cap, Beacon, Neckerchief};

}  // namespace

void ModelDogGear(DogModeller& dog) {
  Vest(dog);
  Collar(dog);
  // The enum's value is the index, so a new extra needs its function at the same position; at()
  // throws if there is none.
  for (Breed::Extra extra : dog.breed.extras) kExtras.at(static_cast<size_t>(extra))(dog);
}

}  // namespace kestrow
