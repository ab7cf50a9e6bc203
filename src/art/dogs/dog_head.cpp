/*
 * Models the head in four steps: skull, eyes, muzzle and ears. Apart from the ears, the shapes are
 * placed from the middle of the usual skull, and Head scales them to the breed. The bone passed
 * along decides what moves a shape: eye paint follows Eyes and closes when that bone is squashed,
 * the lower mouth follows Jaw, and the ears are built at their own joints.
 */
#include "art/dogs/dog_model.h"

namespace kestrow {
namespace {

using namespace palette;
using enum DogBone;

// The skeleton puts the Eyes joint at this same height, so scaling that bone shuts the eyes
// towards their own middle instead of sliding them over the face.
constexpr Vec2 kEye{28, DogSkeleton::kEyeLevel};
constexpr Color kTongue = Rgb(0xff7591), kInnerEar = Rgb(0xffb3b0);

void ModelSkull(DogModeller& dog) {
  const Breed::Coat& coat = dog.breed.coat;
  dog.Head().Ellipsoid(DogSkeleton::kSkull, coat.base).Sides(20).Brighten(0.4f);
  // Reaches from about -4 to 80 degrees, so the patch and its mirror image meet in the middle.
  if (coat.cheeks != coat.base) dog.MarkSkull({{38, -28}, {42, 30}, -8}, coat.cheeks).Mirror();
  if (coat.blaze != coat.base) dog.MarkSkull({{0, 12}, {9, 38}}, coat.blaze);
  if (coat.eyeRings != coat.base) dog.MarkSkull({kEye + Vec2(1, 0), {22, 27}, 14}, coat.eyeRings).Mirror();
}

void ModelEyes(DogModeller& dog) {
  const auto paint = [&](Vec2 offset, Vec2 radii, int layer, Color color) {
    dog.MarkSkull({.center = kEye + offset, .radii = radii, .layer = layer}, color, Eyes).Mirror();
  };
  // The dark oval shows as a rim round the white one: 3.4 degrees above it but only 1 below, which
  // reads as an upper lid. Rising layers keep each oval over the last.
  paint({0, 1.2f}, {14.8f, 17.6f}, 3, kInk);
  paint({}, {13.4f, 15.4f}, 4, kSnow);
  paint({-1.8f, 0.8f}, {11, 13.6f}, 5, dog.breed.eyes);
  paint({-1.8f, 0.8f}, {7.6f, 9.8f}, 6, kInk);
  // Both highlights lie towards the sun, so they are not mirrored.
  for (float side : {-1, 1})
    dog.MarkSkull({.center = {side * (kEye.x - 2) + 3.5f, kEye.y + 5}, .radii = {3.4f, 3.8f}, .layer = 7},
                  kSnow, Eyes);
  // Bound to Head, not Eyes, so the brows hold still in a blink.
  dog.MarkSkull({kEye + Vec2(0, 25), {11, 4.6f}, dog.breed.frown, 3}, dog.breed.coat.brows).Mirror();
}

void ModelMuzzle(DogModeller& dog) {
  const Color color = dog.breed.coat.muzzle;
  const float width = dog.breed.muzzle.x, tip = DogSkeleton::Nose(dog.breed).z;
  Model& head = dog.Head().Sides(12);
  head.Capsule({0, -0.04f, 0.12f}, {0, -0.052f, tip - 0.062f}, 0.062f, color)
      .Taper(0.05f)
      .Scale(width * 1.1f, 1, 1)
      .Brighten(0.4f);
  // Runs from z = 0.065 to 0.015 short of the tip, whatever the muzzle's length.
  head.Ellipsoid({0.054f * width, 0.046f, tip / 2 - 0.04f}, color)
      .At(0.035f * width, -0.072f, tip / 2 + 0.025f)
      .Mirror()
      .Brighten(0.5f);
  Model& nose = head.Ellipsoid({0.043f, 0.03f, 0.03f}, kInk).At(0, -0.024f, tip - 0.028f).Sides(10);
  nose.Ellipsoid({0.015f, 0.007f, 0.009f}, kSlate).At(0.008f, 0.021f, 0.013f).Sides(6);

  // Half the jaw's length. Centred on tip / 2, the jaw runs from 0.045 to tip - 0.045; a tip at
  // 0.29 gives 0.045 to 0.245.
  const float reach = tip / 2 - 0.045f;
  Model& jaw = dog.Head(Jaw).Group().At(0, -0.108f, tip / 2).Sides(10);
  jaw.Dome({0.068f * width, 0.05f, reach}, color).Turn(0, 0, 180).Brighten(0.6f);
  jaw.Dome({0.056f * width, 0.012f, reach - 0.01f}, kWine);
  jaw.Ellipsoid({0.034f, 0.012f, 0.046f}, kTongue).At(0, 0, reach - 0.024f).Turn(24, 0, 0);
  // The back of the mouth stays on the head when the jaw drops.
  head.Ellipsoid({0.056f * width, 0.04f, 0.04f}, kWine).At(0, -0.105f, 0.125f).Sides(8);
}

void ModelPointedEar(Model& ear, Color color) {
  const Outline leaf{{0.06f, -0.03f}, {0.074f, 0.04f}, {0.056f, 0.11f}, {0.02f, 0.175f}, {0, 0.185f}};
  ear.Lathe(leaf, color).Scale(1, 1, 0.55f);
  // The same leaf, smaller and pushed forward: it reaches 0.049 to the front, past the outer
  // leaf's 0.041.
  ear.Lathe(leaf, kInnerEar)
      .Scale(0.62f, 0.7f, 0.3f)
      .At(0, 0.022f, 0.027f)
      .Turn(-5, 0, 0)
      .Sides(8)
      .Brighten(0.4f);
}

void ModelEars(DogModeller& dog) {
  const Breed& breed = dog.breed;
  const Color color = breed.coat.ears;
  const bool pointed = breed.ears == Breed::Ears::Pointed;
  Model& ear = dog.Pair(RightEar, LeftEar).Group().Sides(10);
  ear.Scale(breed.earSize.x, breed.earSize.y, breed.earSize.x)
      .Turn(0, pointed ? 14 : -20, breed.earSpread * (pointed ? -1 : 1));
  // Pointed and hanging ears leave early; what follows builds the folded ear for the remaining
  // case.
  if (pointed) return ModelPointedEar(ear, color);
  if (breed.ears == Breed::Ears::Hanging) {
    ear.Ellipsoid({0.036f, 0.125f, 0.078f}, color).At(0.022f, -0.1f, 0).Warp([](Vec3 p) {
      return p - kRight * (p.y * p.y * 1.8f);
    });
    return;
  }
  ear.Capsule({-0.03f, -0.02f, 0}, {0.02f, 0.03f, 0}, 0.05f, color).Taper(0.038f).Sides(8);
  ear.Lathe({{0, -0.115f}, {0.035f, -0.075f}, {0.06f, -0.01f}, {0.042f, 0.02f}, {0, 0.03f}}, color)
      .Scale(1, 1, 0.45f)
      .At(0.028f, 0.036f, 0.022f)
      .Turn(-32, 62, 0);
}

}  // namespace

void ModelDogHead(DogModeller& dog) {
  for (auto part : {ModelSkull, ModelEyes, ModelMuzzle, ModelEars}) part(dog);
}

}  // namespace kestrow
