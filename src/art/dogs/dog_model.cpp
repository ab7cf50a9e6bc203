/*
 * Builds a dog's mesh and does the geometry that its parts share. DogMesh makes one DogModeller
 * and passes it through body, head and gear, all adding to the same model. OnSkull and OnTrunk
 * turn flat coordinates into points on the body, and the Mark methods lay ovals over those
 * surfaces through AddOval.
 */
#include "art/dogs/dog_model.h"

#include "art/model/model_cache.h"

namespace kestrow {
namespace {

constexpr float kLayer = 0.0022f;

/// `degrees` is how far the oval bends round what it lies on, which decides how finely it is cut.
template <class Surface>
Model& AddOval(Model& parent, const DogModeller::Marking& marking, float degrees, Surface surface,
               Color color) {
  // u runs round the oval and v from its centre to its rim. The tilt is applied in flat
  // coordinates, before the surface bends the result.
  const auto pointAt = [=](float u, float v) {
    const Vec2 flat = Vec2(-std::sin(2 * kPi * u), std::cos(2 * kPi * u)) * marking.radii * v;
    const float sine = std::sin(marking.tilt * kDegToRad), cosine = std::cos(marking.tilt * kDegToRad);
    const Vec2 tilted{flat.x * cosine - flat.y * sine, flat.x * sine + flat.y * cosine};
    return surface(marking.center + tilted, kLayer * marking.layer);
  };
  // A cheek of 42 degrees gets 20 sides and 4 rings, an eye highlight of 3.8 only 8 and 1.
  return parent.Sheet(degrees < 9 ? 8 : degrees < 30 ? 14 : 20, CeilToInt(degrees / 13), pointAt, color);
}

}  // namespace

SharedMesh DogMesh(const Breed& breed) {
  // The id is the whole key, so two breeds must not share one.
  return CachedMesh("dogs/" + breed.id, [&](Model& model) {
    DogModeller dog(model, breed);
    for (auto part : {ModelDogBody, ModelDogHead, ModelDogGear}) part(dog);
  });
}

DogModeller::DogModeller(Model& model, const Breed& breed) : breed(breed), bones(breed), model_(model) {
  // Joints are listed in DogBone order, which is what Bind's bone refers to.
  model.Bones(bones.Joints());
}

Model& DogModeller::Head(DogBone bone) {
  return Body(bone).At(bones.HeadCenter()).Scale(breed.head.x, breed.head.y, breed.head.z);
}

// This turn also flips x: Trunk's +x is the dog's left, which is why MarkChest negates its x.
Model& DogModeller::Trunk() { return Body(DogBone::Trunk).At(bones[DogBone::Trunk]).Turn(-90, 180, 0); }

Model& DogModeller::Collar() {
  const Vec3 along = Normalized(bones[DogBone::Head] - bones[DogBone::Neck]);
  return Body(DogBone::Neck).At(bones[DogBone::Head] - along * 0.075f).Aim(along);
}

Vec3 DogModeller::OnSkull(Vec2 at, float lift) {
  const Vec2 angle = at * kDegToRad;
  const Vec3 direction{std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y),
                       std::cos(angle.x) * std::cos(angle.y)};
  return direction * (DogSkeleton::kSkull + lift);
}

Vec3 DogModeller::OnTrunk(Vec2 at, float lift) const {
  // Nearly 1 along the middle and 0 at both ends: 0.95 at 0.55. Past the ends max() keeps the root
  // real, and only the lift is left.
  const float rounding = std::sqrt(std::max(1 - std::pow(std::abs(at.y), 4.0f), 0.0f));
  const float radius = Lerp(breed.waist, breed.chest, SmoothStep(-0.5f, 0.4f, at.y)) * rounding + lift;
  return {std::sin(at.x * kDegToRad) * radius, at.y * breed.length / 2, std::cos(at.x * kDegToRad) * radius};
}

Outline DogModeller::TrunkProfile(float from, float to, int steps, float lift) const {
  Outline profile;
  // Gives steps + 1 points. steps must be above zero, and from and to within -1 to 1 for asin.
  for (int i = 0; i <= steps; ++i) {
    // Even steps of this angle crowd the points where the ends round off.
    const float along = std::sin(Lerp(std::asin(from), std::asin(to), static_cast<float>(i) / steps));
    const Vec3 point = OnTrunk({0, along}, lift);
    profile.emplace_back(point.z, point.y);
  }
  return profile;
}

Model& DogModeller::MarkSkull(const Marking& marking, Color color, DogBone bone) {
  return AddOval(Head(bone), marking, std::max(marking.radii.x, marking.radii.y), OnSkull, color)
      .Brighten(0.4f);
}

Model& DogModeller::MarkTrunk(const Marking& marking, Color color) {
  const auto surface = [*this](Vec2 at, float lift) { return OnTrunk(at, lift); };
  return AddOval(Trunk(), marking, marking.radii.x, surface, color);
}

Model& DogModeller::MarkChest(const Marking& marking, Color color) {
  const auto surface = [*this](Vec2 at, float lift) {
    const Vec2 across = at * (breed.chest + lift);
    // Solves OnTrunk's rounding for the length, so the oval lies on the same rounded end. `at`
    // must stay inside the unit circle, or pow gets a negative base.
    return Vec3(-across.x, std::pow(1 - glm::dot(at, at), 0.25f) * breed.length / 2 + 2 * lift, across.y);
  };
  return AddOval(Trunk(), marking, 50, surface, color);
}

}  // namespace kestrow
