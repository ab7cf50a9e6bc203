#pragma once

#include <functional>
#include <vector>

#include "art/model/outline.h"
#include "engine/render/mesh.h"

/// The bare geometry behind Model's shapes: white, unbound, and with no triangle that has no area.
namespace kestrow::surfaces {

/// How finely curves are cut.
struct Fineness {
  float detail = 1;  ///< Multiplies what the size alone asks for.
  int sides = 0;     ///< When set, the number of sides of a full circle whatever its size.
  float share = 1;   ///< Of all cuts, those that were asked for by number too.

  int Sides(float radius) const;
  /// What `share` leaves of that many cuts. A few are needed for the shape itself, and stay.
  int Thinned(int cuts, int least) const { return std::max(std::min(cuts, least), RoundToInt(cuts * share)); }
  /// Steps in a quarter circle.
  int Steps(float radius) const { return std::max(1, (Sides(radius) + 1) / 4); }
};

/// Gives a point for u and v in [0, 1].
using SheetFunction = std::function<Vec3(float u, float v)>;

Mesh RoundedBox(Vec3 size, float round, Fineness fineness);
/// `profile` is (radius, height) with the outside on its right; `arc` degrees of it are turned, centred on
/// +z.
Mesh Lathe(const Outline& profile, int sides, float arc = 360);
Mesh Extrusion(Outline outline, float depth, float bevel);
/// Round-ended, through every point of `path`.
Mesh Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, Fineness fineness);
/// Seen from outside, u runs to the right and v upwards.
Mesh Sheet(int columns, int rows, const SheetFunction& pointAt);

/// `steps + 1` points on a circle, between two angles in degrees anticlockwise from +x.
Outline Arc(Vec2 center, float radius, float from, float to, int steps);
/// A curve through all of `points`, with `steps` pieces between each two.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, int steps);

}  // namespace kestrow::surfaces
