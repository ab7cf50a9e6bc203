/*
 * Makes the distance: haze, drifting clouds and a row of pale towers. Clouds are separate nodes,
 * each moved by its own component, while the skyline is one still model. Layouts come from seeded
 * random numbers, so the same options give the same sky.
 */
#include "art/sets/sky.h"

#include <fmt/core.h>

#include "engine/frame/time.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/static_merge.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr int kCloudShapes = 3;
constexpr Color kTowerColors[] = {Rgb(0xb9cdf5), Rgb(0xcfc6f5), Rgb(0xaed8f0), Rgb(0xf3d3d8), Rgb(0xc8dcf8)};

/// Carries a cloud across its box, and lets it dwindle at one end and swell at the other.
class Drift final : public Component {
 public:
  Drift(float speed, float span, float size) : speed_(speed), span_(span), size_(size) {}

 private:
  void OnUpdate() override {
    Vec3 position = GetNode().LocalPosition();
    // Shifts x to the range from 0 to the span, wraps it and shifts it back, so with a span of 90
    // a cloud that passes 45 returns at -45.
    position.x = Repeat(position.x + span_ / 2 + speed_ * Time::Delta(), span_) - span_ / 2;
    // The edges are reversed on purpose: full size up to 45% of the span from the middle, nothing
    // at 50%. The jump from end to end thus happens at scale zero.
    const float presence = SmoothStep(span_ * 0.5f, span_ * 0.45f, std::abs(position.x));
    GetNode().SetLocalPosition(position).SetLocalScale(size_ * presence);
  }

  float speed_, span_, size_;
};

void Cloud(Model& m, int shape) {
  constexpr float kPuffs[kCloudShapes][4] = {
      {0.8f, 1.35f, 1, 0.65f}, {0.7f, 0.95f, 1.25f, 0.8f}, {0.6f, 1.1f, 0.8f, 0.9f}};
  m.Slot(kShining).Sides(14);
  float x = -2.4f;
  for (const float radius : kPuffs[shape]) {
    // Half of each step comes before the ball and half after, so neighbours are 0.65 of their
    // summed radii apart and always overlap.
    x += radius * 0.65f;
    const float lift = radius * 0.45f;
    m.Ball(radius, kSnow)
        .At(x, lift, 0)
        .Warp([=](Vec3 p) { return Vec3(p.x, p.y < 0 ? p.y * 0.55f : p.y, p.z); })
        .Paint([=](Vec3 p) { return Lerp(Rgb(0xdcebff), kSnow, (p.y + lift + 0.3f) / 0.9f); });
    x += radius * 0.65f;
  }
}

void Tower(Model& m, Vec3 size, Color color, bool stepped) {
  Block(m, size, color).At(0, size.y / 2, 0).Brighten(0.6f);
  if (stepped) Block(m, {size.x * 0.55f, 1.6f, size.z * 0.55f}, color).At(0, size.y + 0.8f, 0).Brighten(0.6f);
  Panel(m, {size.x * 0.72f, 0.55f}, Lighter(color, 0.55f))
      .At(0, size.y - 1.2f, -size.z / 2 - 0.05f)
      .Brighten(0.6f)
      .Repeat(std::clamp(FloorToInt(size.y / 1.5f) - 1, 1, 6), kUp * -1.5f);
}

void Skyline(Model& m, const SkylineOptions& o) {
  RandomSource random(o.seed);
  bool behind = false;
  // Towers alternate between two rows. Two in the same row are at least 6.4 apart and at most 5.8
  // wide, so they never overlap, and the rear ones are taller so that they show above the front.
  for (float x = -o.length / 2; x < o.length / 2; x += random.Range(3.2f, 4.8f), behind = !behind) {
    const float width = random.Range(3.8f, 5.8f);
    const float height = o.height * (behind ? random.Range(0.65f, 1.0f) : random.Range(0.35f, 0.65f));
    const Color color = random.Pick(kTowerColors);
    m.Add(Tower, Vec3(width, height, 4), color, random.Chance(0.4f)).At(x, 0, behind ? 5 : 0);
  }
}

}  // namespace

void SetHaze(Camera& camera, float reach) {
  // The fog is complete exactly where drawing stops, so nothing is seen to be cut off. The horizon
  // colour is read once, so set the camera's sky before calling this.
  LightingOf(camera.GetNode().GetScene()).fog = {
      .enabled = true, .color = camera.sky.value_or(Sky{}).horizon, .start = reach * 0.35f, .end = reach};
  camera.farDepth = reach;
}

Node& AddCloud(Node& parent, const Pose& pose, int shape) {
  // Takes the remainder first, so any integer is valid: -4 becomes -1 and then 1.
  shape = std::abs(shape % kCloudShapes);
  return AddPiece(parent, {"Cloud", std::to_string(shape), false}, pose, [=](Model& m) { Cloud(m, shape); });
}

Node& AddClouds(Node& parent, const Pose& pose, const CloudsOptions& o) {
  Node& clouds = parent.AddChild("Clouds", pose);
  clouds.Add<Unmerged>();
  RandomSource random(o.seed);
  for (int i = 0; i < o.count; ++i) {
    // Steps of the golden ratio spread any number of them evenly in height.
    const Vec3 share{(i + random.Value()) / o.count, Repeat(i * 0.618f, 1), random.Value()};
    const float size = o.size * random.Range(0.75f, 1.25f);
    Node& cloud = AddCloud(clouds, {.position = (share - 0.5f) * o.area, .scale = Vec3(size)}, i);
    // Needs the same size as the pose, because the component overwrites the node's scale every
    // frame.
    cloud.Add<Drift>(random.Range(0.25f, 0.4f), o.area.x, size);
  }
  return clouds;
}

Node& AddSkyline(Node& parent, const Pose& pose, const SkylineOptions& o) {
  const auto variant = fmt::format("{} {} {}", o.length, o.height, o.seed);
  return AddPiece(parent, {"Skyline", variant, false}, pose, [&](Model& m) { Skyline(m, o); });
}

}  // namespace kestrow::sets
