/*
 * Models the trunk, neck, legs and tail of a dog, sized and coloured by its breed. ModelDogBody
 * runs the three steps on one DogModeller, which supplies the bones' places and collects the
 * shapes. The paint functions copy the colours they need and blend them by a point's place.
 */
#include "art/dogs/dog_model.h"

namespace kestrow {
namespace {

using enum DogBone;

void ModelTrunk(DogModeller& dog) {
  const Breed& breed = dog.breed;
  const auto paint = [coat = breed.coat, length = breed.length](Vec3 p) {
    // The back colour fades in as z goes from -0.05 to 0.03, so at -0.01 it is half there. The
    // descending edges fade it out again between 0.3 and 0.4 of the trunk's length.
    const Color flank =
        Lerp(coat.base, coat.back, SmoothStep(-0.05f, 0.03f, p.z) * SmoothStep(0.4f, 0.3f, p.y / length));
    return Lerp(flank, coat.chest, SmoothStep(-0.08f, -0.13f, p.z));
  };
  dog.Trunk().Lathe(dog.TrunkProfile(-1, 1, 10), breed.coat.base).Sides(16).Paint(paint).Brighten(0.2f);
  dog.Body(Neck).Capsule(dog.bones[Neck], dog.bones[Head], dog.NeckRadius(), breed.coat.base).Sides(12);
  dog.MarkChest({.center = {0, -0.08f}, .radii = {0.66f, 0.8f}}, breed.coat.chest).Brighten(0.4f);
}

void ModelLeg(DogModeller& dog, const DogLeg& leg) {
  const Breed& breed = dog.breed;
  const Vec3 hip = dog.bones[leg.thigh], knee = dog.bones[leg.shin], ankle = dog.bones[leg.paw];
  const auto weigh = [=](Vec3 p) {
    // A point follows the shin and one neighbour, and `blend` is the neighbour's share: 0.5 at the
    // knee, 1 from 0.04 above it, and 1 at the ankle. Around the switch halfway down the shin it
    // is 0, provided the shin is longer than 0.08, so changing neighbours leaves no seam.
    const bool upper = p.y > (knee.y + ankle.y) / 2;
    const DogBone other = upper ? leg.thigh : leg.paw;
    return BoneWeights{.bones = {static_cast<std::uint8_t>(leg.shin), static_cast<std::uint8_t>(other)},
                       .blend = upper ? InverseLerp(knee.y - 0.04f, knee.y + 0.04f, p.y)
                                      : InverseLerp(ankle.y + 0.03f, ankle.y, p.y)};
  };
  const auto paint = [coat = breed.coat, knee](Vec3 p) {
    return Lerp(coat.socks, coat.base, InverseLerp(knee.y - 0.03f, knee.y + 0.02f, p.y));
  };
  const float top = breed.leg * (leg.fore ? 1.4f : 1.75f);
  dog.Body(leg.shin)
      .Tube({hip, knee, ankle}, top, breed.coat.base)
      .Taper(breed.leg * 0.85f)
      .Sides(10)
      .Weigh(weigh)
      .Paint(paint);
  // Stands on the ground at height 0, a little ahead of the ankle.
  dog.Body(leg.paw)
      .Dome(Vec3(1.22f, 1.45f, 1.6f) * breed.leg, breed.coat.socks)
      .At(ankle.x, 0, ankle.z + breed.leg * 0.45f)
      .Sides(12);
}

void ModelTail(DogModeller& dog) {
  const Breed::Coat& coat = dog.breed.coat;
  Model& tail = dog.Body(Tail).At(dog.bones[Tail]).Sides(8);
  const auto tipped = [coat](float from) {
    // Distance is measured straight from the tail's root, not along its curve. The whip ends about
    // 0.29 from the root, beyond 0.24, so its end has the full tip colour.
    return [=](Vec3 p) { return Lerp(coat.back, coat.tailTip, InverseLerp(from, from + 0.04f, Length(p))); };
  };
  switch (dog.breed.tail) {
    case Breed::Tail::Whip:
      tail.Tube({{}, {0, 0.09f, -0.11f}, {0, 0.25f, -0.14f}}, 0.046f, coat.back)
          .Taper(0.02f)
          .Paint(tipped(0.2f));
      break;
    case Breed::Tail::Stub:
      tail.Capsule({}, {0, 0.12f, -0.08f}, 0.046f, coat.back).Taper(0.028f).Paint(tipped(0.1f));
      break;
    case Breed::Tail::Curled:
      tail.Tube({{}, {0, 0.1f, -0.08f}, {0.01f, 0.21f, -0.03f}, {0.03f, 0.2f, 0.07f}, {0.055f, 0.12f, 0.05f}},
                0.062f, coat.back)
          .Taper(0.04f)
          .Scale(dog.breed.length / 0.62f)
          .Paint(tipped(0.15f));
      break;
    // The warp grows with the square of the height: the root stays put while the tip, at 0.36,
    // moves about 0.14 forwards.
    case Breed::Tail::Brush:
      tail.Lathe({{0.035f, 0}, {0.066f, 0.1f}, {0.074f, 0.18f}, {0.064f, 0.24f}, {0.04f, 0.3f}, {0, 0.36f}},
                 coat.back)
          .Paint(tipped(0.2f))
          .Warp([](Vec3 p) { return p + kForward * (p.y * p.y * 1.1f); })
          .Turn(-52, 0, 0);
      break;
  }
}

}  // namespace

void ModelDogBody(DogModeller& dog) {
  ModelTrunk(dog);
  for (const DogLeg& leg : kDogLegs) ModelLeg(dog, leg);
  ModelTail(dog);
}

}  // namespace kestrow
