#include "engine/render/facing.h"

#include <algorithm>
#include <array>

#include "engine/render/mesh.h"

namespace kestrow {
namespace {

/// How far a triangle's unit normal may lie from an axis for it to count as facing along it; the test of a
/// run allows for that, with room to spare.
constexpr float kOffAxis = 1e-4f;
constexpr float kNormalSlack = 2e-4f;
/// As for the joined batches: how far past edge-on, as the sine of the angle, a face must turn away to be
/// left out, so that no rounding in the driver can turn one of those towards the eye.
constexpr float kPlainlyAway = 1e-3f;

/// The runs in the order in which they lie, so that the runs that an eye may see lie together and one range
/// holds them: the rest, which any eye may see, in the middle, with the up faces that an eye above the set
/// sees beside it, and of each pair of sides the one towards an eye that looks along +z at what lies ahead
/// nearer the middle. Down faces come first, since an eye above them sees none.
constexpr std::array<Vec3, 7> kRunOrder = {-kUp, kRight, -kForward, Vec3(0), kUp, -kRight, kForward};

int RunOf(const Mesh& mesh, const Triangle& triangle) {
  const Vec3 a = mesh.vertices[triangle.a].position;
  const Vec3 front = Cross(mesh.vertices[triangle.b].position - a, mesh.vertices[triangle.c].position - a);
  const float size = Length(front);
  constexpr int kRest = 3;
  if (!(size > 0)) return kRest;
  const Vec3 normal = front / size;
  for (int run = 0; run < static_cast<int>(kRunOrder.size()); ++run) {
    const Vec3 axis = kRunOrder[run];
    if (axis != Vec3(0) && Length(normal - axis) <= kOffAxis) return run;
  }
  return kRest;
}

/// Whether every triangle of the run, within its axis by `kNormalSlack`, plainly turns its back on `eye`.
bool PlainlyFacesAway(const FacingRun& run, Vec4 eye) {
  if (run.towards == Vec3(0) || run.bounds.Empty()) return false;
  const Vec3 at(eye);
  const float slack = kNormalSlack + kPlainlyAway;
  if (eye.w == 0) return Dot(run.towards, at) < -slack * Length(at);
  // The corner nearest to the eye along the axis, and the farthest of all from it.
  const Vec3 nearest = glm::mix(run.bounds.max, run.bounds.min, glm::greaterThan(run.towards, Vec3(0)));
  const Vec3 farthest = glm::max(glm::abs(at - run.bounds.min), glm::abs(at - run.bounds.max));
  return Dot(run.towards, nearest - at) > slack * Length(farthest);
}

}  // namespace

std::vector<FacingRun> OrderByFacing(Mesh& mesh) {
  std::vector<std::vector<Triangle>> sorted(kRunOrder.size());
  for (const Triangle& triangle : mesh.triangles) sorted[RunOf(mesh, triangle)].push_back(triangle);
  std::vector<FacingRun> runs;
  mesh.triangles.clear();
  for (std::size_t run = 0; run < sorted.size(); ++run) {
    if (sorted[run].empty()) continue;
    FacingRun& added = runs.emplace_back(static_cast<std::uint32_t>(mesh.triangles.size()),
                                         static_cast<std::uint32_t>(sorted[run].size()), kRunOrder[run]);
    for (const Triangle& triangle : sorted[run]) {
      for (const std::uint32_t corner : {triangle.a, triangle.b, triangle.c})
        added.bounds.Add(mesh.vertices[corner].position);
      mesh.triangles.push_back(triangle);
    }
  }
  return runs;
}

TriangleRange RangeFacing(std::span<const FacingRun> runs, Vec4 eye) {
  const auto mayFace = [&](const FacingRun& run) { return run.count > 0 && !PlainlyFacesAway(run, eye); };
  const auto first = std::ranges::find_if(runs, mayFace);
  if (first == runs.end()) return {};
  const auto last = std::ranges::find_if(runs.rbegin(), runs.rend(), mayFace);
  return {first->first, last->first + last->count - first->first};
}

}  // namespace kestrow
