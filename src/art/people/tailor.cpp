/*
 * Models a trunk as a closed surface addressed by angle, height and lift, and fits cloth and
 * groups to it and to the head. TrunkPoint is the base: patches and skirts sample it for their
 * sheets, and OnTrunk takes a position and a facing from it. Trunk pieces are weighted along the
 * spine, skirts between the thighs, and head and limb pieces are bound to their bones.
 */
#include "art/people/tailor.h"

namespace kestrow {
namespace {

constexpr float kMiddle = (Tailor::kCrotch + Tailor::kNape) / 2;
constexpr float kHalfHeight = (Tailor::kNape - Tailor::kCrotch) / 2;

/// Rows are spaced by this angle rather than by height, which crowds them where the trunk rounds off.
float Latitude(float height) { return std::asin(Clamp((height - kMiddle) / kHalfHeight, -1, 1)); }

// Neighbouring bands share a bone where they meet, so the weights do not jump at 0.75 or 0.85. At
// 0.8, the height of Spine1's joint, Spine and Spine1 have half each.
BoneWeights SpineWeights(Vec3 point) {
  if (point.y < 0.75f) return Between(Bone::Hips, Bone::Spine, InverseLerp(0.64f, 0.75f, point.y));
  if (point.y < 0.85f) return Between(Bone::Spine, Bone::Spine1, InverseLerp(0.75f, 0.85f, point.y));
  return Between(Bone::Spine1, Bone::Spine2, InverseLerp(0.85f, 0.95f, point.y));
}

// Below the hip joints the cloth is shared by both thighs, half each at x = 0, so it spans the gap
// when the legs part.
BoneWeights SkirtWeights(Vec3 point) {
  if (point.y > skeleton::kLegHeight) return SpineWeights(point);
  return Between(Bone::LeftUpLeg, Bone::RightUpLeg, SmoothStep(-0.12f, 0.12f, point.x));
}

}  // namespace

// Angle 0 is the front (+z) and 90 the right side (+x). Lift moves a point outwards, and also up
// near the nape or down near the crotch.
Vec3 Tailor::TrunkPoint(float around, float height, float lift) const {
  const float along = Clamp((height - kMiddle) / kHalfHeight, -1, 1);
  // Full width at the middle, about 0.85 at height 1.05, and nothing at kCrotch and kNape, where
  // the surface closes to a point.
  const float rounding = std::pow(std::max(1 - std::pow(std::abs(along), 5.0f), 0.0f), 0.42f);
  const float lower = Lerp(physique.hips, physique.waist, SmoothStep(0.56f, 0.74f, height));
  const float width = Lerp(lower, physique.chest, SmoothStep(0.74f, 0.96f, height));
  const float side = std::sin(around * kDegToRad), front = std::cos(around * kDegToRad);
  // Fullest at height 0.75, gone 0.28 above and below it, and absent from the back half.
  const float belly = physique.belly * std::max(front, 0.0f) * SmoothStep(0.28f, 0, std::abs(height - 0.75f));
  // Half of the depth follows the width: where the trunk is 80% as wide as the chest, it is 90% as
  // deep.
  const float depth = physique.depth * (0.5f + 0.5f * width / physique.chest) + belly;
  return {side * (width + lift) * rounding, height + along * lift, front * (depth + lift) * rounding};
}

Model& Tailor::Trunk() { return model_.Group().Weigh(SpineWeights); }

// The facing comes from the slope between nearby points. Keep the height between kCrotch and
// kNape: beyond them the points to either side coincide and give no direction.
Model& Tailor::OnTrunk(float around, float height, float lift) {
  const Vec3 up = TrunkPoint(around, height + 0.02f) - TrunkPoint(around, height - 0.02f);
  const Vec3 across = TrunkPoint(around - 5, height) - TrunkPoint(around + 5, height);
  const Vec3 out = Cross(Normalized(up), Normalized(across));
  return Trunk().Group().At(TrunkPoint(around, height, lift)).Turn(LookRotation(out, up));
}

Model& Tailor::AddPatch(const Patch& patch, Color color) {
  const Vec2 top = patch.topSpan.value_or(patch.span);
  const float from = Latitude(patch.heights.x), to = Latitude(patch.heights.y);
  const int columns = CeilToInt(std::max(patch.span.y - patch.span.x, top.y - top.x) / 20);
  // Slanting patches need rows for their sideways drift too: an edge that moves 110 degrees gets
  // at least 6.
  const int rows = std::max(CeilToInt((to - from) / 0.27f), CeilToInt(std::abs(top.x - patch.span.x) / 20));
  const int rim = patch.padded ? 1 : 0;
  const auto pointAt = [*this, patch, top, from, to, rows, rim](float u, float v) {
    // Padding adds a row at each end, numbered -1 and rows + 1. There `sunk` is 1, which removes
    // the lift and shifts the point 0.006 past the edge.
    const float row = v * (rows + 2 * rim) - rim, sunk = std::abs(row - Clamp(row, 0, rows));
    const float height = kMiddle + kHalfHeight * std::sin(Lerp(from, to, row / rows));
    // Blended by height, not by row, so the uneven row spacing does not bend the side edges.
    const Vec2 span = Lerp(patch.span, top, InverseLerp(patch.heights.x, patch.heights.y, height));
    return TrunkPoint(Lerp(span.y, span.x, u), height + std::copysign(0.006f * sunk, row),
                      patch.lift * (1 - sunk));
  };
  return Trunk().Sheet(columns, rows + 2 * rim, pointAt, color);
}

Model& Tailor::AddSkirt(const Skirt& skirt, Color color) {
  const auto pointAt = [*this, skirt](float u, float v) {
    // With four rows, v = 0 and v = 0.25 both have a drop of 1: the first is the fold, the second
    // the hem. The factors of 4 depend on the row count.
    const float around = Lerp(360 - skirt.gap, skirt.gap, u), drop = std::min(1.0f, (1 - v) * 4 / 3);
    const float height = Lerp(kWaist, skirt.hem, drop);
    // Below 0.62 the cloth keeps the outline of that height, because the trunk itself narrows to
    // nothing at the crotch.
    Vec3 point = TrunkPoint(around, std::max(height, 0.62f), 0.006f + skirt.flare * drop);
    // The last row folds back under the hem, so that nobody sees through it from below.
    point *= Lerp(0.3f, 1, v * 4);
    return Vec3(point.x, height + Lerp(0.02f, 0, v * 4), point.z);
  };
  return model_.Sheet(18, 4, pointAt, color).Weigh(SkirtWeights);
}

Model& Tailor::Head() { return model_.Group().At(skeleton::kHeadCenter).Bind(Bone::Head); }

Model& Tailor::OnHead(float around, float up, float lift) {
  const Vec3 out = head::Normal(head::Point(around, up));
  return Head().Group().At(head::Point(around, up, lift)).Turn(LookRotation(out));
}

Model& Tailor::AddShell(std::function<float(float)> edge, float thickness, Color color, bool toCrown) {
  const auto pointAt = [=](float u, float v) {
    const float around = toCrown ? 180 - 360 * u : 115 - 230 * u;
    // Counts from the edge to the pole. It is flipped for the chin so that `up` still grows with v
    // and the sheet faces the same way.
    const float inwards = toCrown ? v : 1 - v;
    const float up =
        Lerp(edge(around), toCrown ? 90 : -90, inwards * (0.1f + 0.9f * inwards) * (1.5f - 0.5f * inwards));
    // The edge starts 0.006 under the skin, so no gap shows, and is three quarters full after a
    // seventh of the way. A chin shell also thins out over its last 15 degrees at the sides.
    const float fullness =
        (1 - std::pow(1 - inwards, 9.0f)) * (toCrown ? 1 : InverseLerp(115, 100, std::abs(around)));
    return head::Point(around, up, Lerp(-0.006f, thickness, fullness));
  };
  return Head().Sheet(toCrown ? 24 : 16, toCrown ? 7 : 6, pointAt, color);
}

// Coordinates in the group start at the joint, and further down the limb is -y.
Model& Tailor::Pair(Bone rightBone) {
  return model_.Group().At(RestPosition(rightBone)).Mirror().Bind(rightBone, TwinBone(rightBone));
}

}  // namespace kestrow
