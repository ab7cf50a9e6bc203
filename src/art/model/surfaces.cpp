/*
 * Builds meshes out of rows of vertices with equal width, which are stitched into strips of
 * triangles. The generators push their rows first, then stitch, and add lids or caps last, because
 * stitching takes whatever vertices exist so far for rows. Normals are set along with positions
 * and also decide the winding, so a wrong normal can turn a triangle round as well as shade it
 * badly. Triangles without area are dropped on the way in, which lets a row shrink to a single
 * point at a pole or a rounded end.
 */
#include "art/model/surfaces.h"

#include <numeric>

#include "engine/math/rotation.h"

namespace kestrow::surfaces {
namespace {

/// Edges that turn by more than this many degrees stay sharp.
constexpr float kCrease = 55;

// A sharp corner yields two of these at the same point, so a list of them may be longer than its
// outline.
struct Rim {
  Vec2 point;
  Vec2 normal;
};

// Positive when b points anticlockwise of a, and twice the signed area of the triangle that they
// span.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// A quarter turn clockwise: +x becomes -y. Along an anticlockwise outline this points outwards.
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
// A zero vector has no direction; up stands in for it, where a division would give NaN.
Vec3 Unit(Vec3 v) { return Length(v) > 0 ? v / Length(v) : kUp; }

/// Winds the triangle to agree with its normals, which spares every shape that care.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
  const Vec3 face = Cross(q.position - p.position, r.position - p.position);
  const float longest = std::max(Distance(p.position, q.position), Distance(p.position, r.position));
  // The cross product's length is an edge times the height over it, so this drops triangles no
  // more than 2e-6 high over the longer edge at p. The comparison includes equality to catch three
  // equal points, where both sides are 0.
  if (Length(face) <= longest * 2e-6f) return;
  if (Dot(face, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
  mesh.triangles.push_back({a, b, c});
}

/// Joins all vertices so far as rows of `width`; `closed` also joins each row's end to its start.
void Stitch(Mesh& mesh, std::uint32_t width, bool closed) {
  for (std::uint32_t row = 0; row + width < mesh.vertices.size(); row += width) {
    for (std::uint32_t i = 0; i < (closed ? width : width - 1); ++i) {
      // The modulo leads the last column back to the first: with a width of 4, i = 3 gives b =
      // row. An open row stops one column earlier and never wraps.
      const std::uint32_t a = row + i, b = row + (i + 1) % width;
      AddTriangle(mesh, a, b, b + width);
      AddTriangle(mesh, a, b + width, a + width);
    }
  }
}

/// Gives each point its outward normal, doubling it at a crease. A long edge outweighs a short one, so that
/// a flat side stays flat beside its rounded corner.
std::vector<Rim> WithNormals(const Outline& points, bool closed) {
  std::vector<Rim> rims;
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 point = points[i];
    // An open outline's end lacks one edge, which then counts as zero: the other edge alone sets
    // the normal, and the point cannot be sharp.
    const Vec2 in = RightOf(i > 0 || closed ? point - points[(i + count - 1) % count] : Vec2(0));
    const Vec2 out = RightOf(i + 1 < count || closed ? points[(i + 1) % count] - point : Vec2(0));
    const bool sharp = Length(in) > 0 && Length(out) > 0 && Angle(Vec3(in, 0), Vec3(out, 0)) > kCrease;
    // The incoming side's normal goes first, in step with the outline. The strip between the two
    // has no area, so stitching leaves nothing there.
    if (sharp) rims.push_back({point, Normalized(in)});
    rims.push_back({point, Normalized(sharp ? out : in + out)});
  }
  return rims;
}

// Whether the corner at b can be cut off: it must not turn right, and no other remaining point may
// lie in or on the triangle. Corners are told by position, so a second point at the same spot does
// not block the cut. A straight corner can pass too; its triangle is dropped for want of area, but
// its point still leaves the list.
bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
  return Cross2(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
           const Vec2 p = outline[index];
           if (p == a || p == b || p == c) return false;
           return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
         });
}

/// Fills `face` at depth `z` by clipping ears. They are found on the anticlockwise outline that it was inset
/// from, since a bevel wider than a corner makes the face cross itself.
void AddCap(Mesh& mesh, const Outline& outline, const Outline& face, float z, Vec3 normal) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (Vec2 point : face) mesh.vertices.push_back({Vec3(point, z), normal});
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  for (size_t i = 0; left.size() >= 3 && i < left.size(); ++i) {
    const auto a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    if (!IsEar(outline, left, outline[a], outline[b], outline[c])) continue;
    AddTriangle(mesh, first + a, first + b, first + c);
    left.erase(left.begin() + i);
    // Wraps round, and the loop's ++i brings it to 0: cutting an ear can make ears of points
    // already passed over. The loop ends with two points left, or after a full pass without an
    // ear.
    i = -1;
  }
}

// The sum is twice the signed area, negative for a clockwise outline. Inset, the ear test and the
// outward normals all depend on the anticlockwise order.
void MakeAnticlockwise(Outline& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

Outline Inset(const Outline& outline, float distance) {
  Outline inset;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
    // Dividing by 1 + dot moves both neighbouring edges in by exactly `distance`. At a right angle
    // from +x to +y the divisor is 1 and the point moves by (-distance, distance). The floor of
    // 0.4 keeps a narrow tip from moving more than about 2.24 times the distance.
    inset.push_back(outline[i] - RightOf(in + out) * distance / std::max(1 + glm::dot(in, out), 0.4f));
  }
  return inset;
}

/// `lean` tilts the normals along the tube, in degrees, and draws the ring in: that rounds its ends.
void AddTubeRing(Mesh& mesh, Vec3 center, Quat frame, float radius, float lean, int sides) {
  // The arc includes both its ends, so it stops one side short of the full turn: 8 sides stand at
  // 0, 45 and so on to 315 degrees. Stitch closes the gap.
  for (Vec2 around : Arc({}, std::cos(lean * kDegToRad), 0, 360.0f * (sides - 1) / sides, sides - 1)) {
    const Vec3 normal = frame * Vec3(around, std::sin(lean * kDegToRad));
    mesh.vertices.push_back({center + normal * radius, normal});
  }
}

}  // namespace

int Fineness::Sides(float radius) const {
  // A number that was asked for ignores `detail`. Thinned(12, 5) gives 6 at a share of 0.5, but 5
  // at 0.25.
  if (sides > 0) return Thinned(sides, 5);
  // With this many sides a circle strays about 3 mm from the true one.
  const float wanted = Clamp(40 * std::sqrt(std::abs(radius)), 6, 26) * detail * share;
  // Halving, rounding and doubling keeps the count even: a radius of 0.1 wants 12.6 sides and gets
  // 12.
  return std::max(4, 2 * RoundToInt(wanted / 2));
}

// Both ends are included, so a full turn repeats its first point. `steps` must be at least 1, and
// `from` may exceed `to` for a clockwise run.
Outline Arc(Vec2 center, float radius, float from, float to, int steps) {
  Outline arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = LerpUnclamped(from, to, static_cast<float>(i) / steps) * kDegToRad;
    arc.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return arc;
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, int steps) {
  std::vector<Vec3> curve{points.at(0)};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 b = points[i], c = points[i + 1];
    // A curve's end has no neighbour beyond it, so the next point is mirrored through the end.
    const Vec3 a = i > 0 ? points[i - 1] : 2.0f * b - c,
               d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A Catmull-Rom piece from b to c. At t = 1 the bend is a - 2b + c, which lands exactly on
      // c; the next piece therefore starts at step 1, or c would appear twice.
      const Vec3 bend = 2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a);
      curve.push_back(b + 0.5f * t * (c - a + t * bend));
    }
  }
  return curve;
}

Mesh RoundedBox(Vec3 size, float round, Fineness fineness) {
  round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.0f - round;
  // Even without rounding one step is needed: it gives each corner three normals, one for each
  // face, which keeps the faces flat.
  const int steps = round > 0 ? fineness.Steps(round * 0.6f) : 1;
  Mesh mesh;
  for (float half : {-1.0f, 1.0f}) {
    for (Vec2 tilt : Arc({}, 1, half < 0 ? -90 : 0, half < 0 ? 0 : 90, steps)) {
      for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec3 corner = core * Vec3(quarter % 3 ? -1 : 1, half, quarter < 2 ? 1 : -1);
        for (Vec2 around : Arc({}, tilt.x, 90.0f * quarter, 90.0f * (quarter + 1), steps)) {
          const Vec3 normal{around.x, tilt.y, around.y};
          mesh.vertices.push_back({corner + normal * round, normal});
        }
      }
    }
  }
  const std::uint32_t run = steps + 1, width = 4 * run;
  Stitch(mesh, width, true);
  // The first and last rows have shrunk to four corners, each repeated `run` times. Two triangles
  // over every run-th vertex close the box.
  for (std::uint32_t lid : {0u, static_cast<std::uint32_t>(mesh.vertices.size()) - width}) {
    AddTriangle(mesh, lid, lid + run, lid + 2 * run);
    AddTriangle(mesh, lid, lid + 2 * run, lid + 3 * run);
  }
  return mesh;
}

Mesh Lathe(const Outline& profile, int sides, float arc) {
  const bool whole = arc >= 360;
  // Part of a turn gets its share of the sides, rounded up: 12 sides over 90 degrees make 3 steps.
  const int steps = whole ? sides : std::max(2, CeilToInt(sides * arc / 360));
  Outline turn = Arc({}, 1, -arc / 2, arc / 2, steps);
  if (whole) turn.pop_back();
  const bool ring = Approximately(profile.at(0), profile.back());
  // A profile that ends where it began loses the repeated point, so that the seam's normal sees
  // both its neighbours. The first rim is then added again to close the ring.
  std::vector<Rim> rims = WithNormals({profile.begin(), profile.end() - ring}, ring);
  if (ring) rims.push_back(rims.front());
  Mesh mesh;
  for (auto [point, normal] : rims) {
    // All vertices of a pole's row share one point. A nearly level surface gets one vertical
    // normal there, while a steep tip keeps a normal for each side.
    const bool bluntPole = std::abs(point.x) < 1e-5f && std::abs(normal.y) > 0.8f;
    if (bluntPole) normal = Normalized(Vec2(0, normal.y));
    for (Vec2 around : turn) {
      mesh.vertices.push_back({{around.y * point.x, point.y, around.x * point.x},
                               {around.y * normal.x, normal.y, around.x * normal.x}});
    }
  }
  Stitch(mesh, turn.size(), whole);
  return mesh;
}

Mesh Extrusion(Outline outline, float depth, float bevel) {
  MakeAnticlockwise(outline);
  bevel = std::min(bevel, depth / 2);
  const Outline face = Inset(outline, bevel);
  const std::vector<Rim> rims = WithNormals(outline, true);
  Mesh mesh;
  const auto addWallEdge = [&](float side) {
    for (const Rim& rim : rims)
      mesh.vertices.push_back({Vec3(rim.point, side * (depth / 2 - bevel)), Vec3(rim.normal, 0)});
  };
  const auto addFaceEdge = [&](float side) {
    for (const Rim& rim : rims) {
      // A sharp corner has two rims but one face point, so the indices differ and the point is
      // looked up by position.
      const Vec2 point = face[std::ranges::find(outline, rim.point) - outline.begin()];
      mesh.vertices.push_back({Vec3(point, side * depth / 2), kForward * side});
    }
  };
  if (bevel > 0) addFaceEdge(-1);
  addWallEdge(-1);
  addWallEdge(1);
  if (bevel > 0) addFaceEdge(1);
  // Must come before the caps, whose vertices do not form rows of this width.
  Stitch(mesh, rims.size(), true);
  for (float side : {-1.0f, 1.0f}) AddCap(mesh, outline, face, side * depth / 2, kForward * side);
  return mesh;
}

Mesh Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, Fineness fineness) {
  const int sides = fineness.Sides(std::max(startRadius, endRadius));
  const int startSteps = fineness.Steps(startRadius), endSteps = fineness.Steps(endRadius);
  const size_t last = path.size() - 1;
  Mesh mesh;
  Quat frame = LookRotation(Unit(path.at(1) - path[0]));
  // The start's rounding grows from a point: with 3 steps the leans are -90, -60 and -30. Lean 0
  // is left to the path's first ring.
  for (int i = startSteps; i > 0; --i)
    AddTubeRing(mesh, path[0], frame, startRadius, -90.0f * i / startSteps, sides);
  for (size_t i = 0; i <= last; ++i) {
    // Each ring turns as little as it can from the one before, so the tube never twists.
    frame = FromToRotation(frame * kForward, Unit(path[std::min(i + 1, last)] - path[i ? i - 1 : 0])) * frame;
    AddTubeRing(mesh, path[i], frame, Lerp(startRadius, endRadius, static_cast<float>(i) / last), 0, sides);
  }
  for (int i = 1; i <= endSteps; ++i)
    AddTubeRing(mesh, path[last], frame, endRadius, 90.0f * i / endSteps, sides);
  Stitch(mesh, sides, true);
  return mesh;
}

Mesh Sheet(int columns, int rows, const SheetFunction& pointAt) {
  constexpr float kStep = 0.004f;
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float u = static_cast<float>(column) / columns, v = static_cast<float>(row) / rows;
      // The slope is taken a little way in, since an edge may be drawn together into a point.
      const float s = Clamp(u, kStep, 1 - kStep), t = Clamp(v, 2 * kStep, 1 - 2 * kStep);
      // With t held two steps from the edge, t - kStep and t + kStep stay within 0.004 and 0.996,
      // clear of rows that meet in a point.
      const Vec3 up = pointAt(s, t + kStep) - pointAt(s, t - kStep);
      const Vec3 right = pointAt(s + kStep, t) - pointAt(s - kStep, t);
      mesh.vertices.push_back({pointAt(u, v), Unit(Cross(up, right))});
    }
  }
  Stitch(mesh, columns + 1, false);
  return mesh;
}

}  // namespace kestrow::surfaces
