/*
 * Turns a path of points into a tinted, textured band of quads and adds it to the world's list. A
 * line brings its given points, a trail the marks of where its node has been. Both go through
 * `AddBand`, which drops repeated points before measuring, since the helpers divide by the
 * distance between neighbours or need its direction.
 */
#include "engine/render/line_renderer.h"

#include "engine/frame/time.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// From the middle of a band one unit wide to its edge, stretched at a bend so that the band keeps its width.
Vec3 Side(std::span<const Vec3> path, std::size_t i, Vec3 facing) {
  const auto sideOf = [&](std::size_t segment) {
    return Normalized(Cross(facing, path[segment + 1] - path[segment]));
  };
  const Vec3 before = sideOf(i > 0 ? i - 1 : 0), after = sideOf(std::min(i, path.size() - 2));
  const Vec3 side = Normalized(before + after);
  // The division keeps the width at a bend: at a right angle the dot is 0.71, so 0.5 becomes 0.71.
  // The floor of 0.5 stops a hairpin's corner at twice the usual reach.
  return side * 0.5f / std::max(Dot(side, after), 0.5f);
}

/// Gives the path a point at that fraction of its length, so that its colour can start to change there.
void SplitAt(float fraction, std::vector<Vec3>& path, std::vector<float>& along) {
  const float distance = fraction * along.back();
  const std::size_t next = std::ranges::upper_bound(along, distance) - along.begin();
  if (next == along.size() || distance - along[next - 1] < 1e-4f) return;
  // With `along` at 0, 2 and 6 and a fraction of 0.5, the distance is 3, so the share is 0.25 of
  // the second segment.
  const float share = (distance - along[next - 1]) / (along[next] - along[next - 1]);
  path.insert(path.begin() + next, Lerp(path[next - 1], path[next], share));
  along.insert(along.begin() + next, distance);
}

}  // namespace

void Ribbon::AddBand(std::vector<Vec3> path, WorldList& list, const View& view) {
  const auto repeats = std::ranges::unique(path, [](Vec3 a, Vec3 b) { return Distance(a, b) < 1e-4f; });
  path.erase(repeats.begin(), repeats.end());
  if (path.size() < 2) return;
  std::vector<float> along{0};
  for (std::size_t i = 1; i < path.size(); ++i)
    along.push_back(along.back() + Distance(path[i - 1], path[i]));
  // Colours blend between vertices, so without a point here the change would begin at the point
  // before.
  SplitAt(Clamp(blendFrom, 0, 1), path, along);

  const auto edge = [&](std::size_t i, float sign) {
    const float fraction = along[i] / along.back();
    const Vec3 facing = liesFlat ? kUp : view.TowardsEye(path[i]);
    const Vec3 side = Side(path, i, facing) * sign * width * Lerp(1.0f, endTaper, fraction);
    const Color tint = Lerp(startColor, endColor, InverseLerp(blendFrom, 1, fraction));
    return SurfaceVertex{path[i] + side, facing, {along[i], 0.5f + sign / 2}, ToPixel(tint)};
  };
  surface_.Clear();
  for (std::size_t i = 1; i < path.size(); ++i)
    surface_.AddQuad({edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)});

  Material paint = Overridden(material);
  paint.doubleSided = true;
  // The ends' alpha goes into the vertices, so the material's own colour does not tell of it.
  if (paint.blend == Blend::Solid && std::min(startColor.a, endColor.a) < 1) paint.blend = Blend::Alpha;
  list.Add(surface_, std::move(paint));
}

void LineRenderer::AddTo(WorldList& list, const View& view) {
  std::vector<Vec3> path = points;
  if (local) {
    for (Vec3& point : path) point = GetNode().ToWorld(point);
  }
  AddBand(std::move(path), list, view);
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time::Now();
  while (!marks_.empty() && now - marks_.back().time > seconds) marks_.pop_back();
  // While scaled time stands still, no second mark is added.
  if (emitting && (marks_.empty() || now > marks_.front().time))
    marks_.push_front({GetNode().Position(), now});
}

// The newest mark leads, so the taper thins the oldest end. A single mark draws nothing.
void TrailRenderer::AddTo(WorldList& list, const View& view) {
  std::vector<Vec3> path;
  for (const Mark& mark : marks_) path.push_back(mark.position);
  AddBand(std::move(path), list, view);
}

}  // namespace kestrow
