#pragma once

#include "art/model/side_view.h"
#include "art/vehicles/blueprint.h"
#include "art/vehicles/hull.h"

namespace kestrow {

/// Windows, pillars and roof, standing on the hull. Each pair is (back, front) along z.
struct Cabin {
  Vec2 base;
  Vec2 roof;
  float height = 1.72f;  ///< Of the top of the roof.
  Color color;
  std::optional<Color> pillars;  ///< The roof's colour unless given.
  int posts = 1;                 ///< Between the side windows.
  float lean = 0.12f;            ///< How far each side leans in.
  Color glass = Rgb(0x4f9be8);
};

/// Two wheels, and the arches round them.
struct Axle {
  float z = 0;
  float radius = 0.4f;
  float width = 0.36f;
  float outset = 0.1f;  ///< How far the tyres stand out from the hull's side.
  Color rim = palette::kMist;
  Color hub = palette::kDeepSlate;
  int spokes = 5;
  std::optional<Color> arch;  ///< The mudguards; the hull's colour unless given, and none if clear.
  std::optional<Color> ring;  ///< Round the rim, on the wall of the tyre.
  bool glows = false;         ///< The ring does.
  bool knobbly = false;
  bool steers = false;
};

enum class Glazing {
  Tinted,  ///< Opaque, which is the cheapest.
  Clear,   ///< Shows seats, a steering wheel and whoever drives.
};

/// A vehicle in the making. It faces +z and stands on y = 0. Begin with SetHull: the rest is measured from
/// it.
class Coachwork {
 public:
  /// `detail` is Model's, and below 1 also leaves the smallest things out.
  Coachwork(Model& root, Glazing glazing, float detail);

  void SetHull(const Hull& shape, Color color);
  void AddCabin(const Cabin& cabin);
  void AddAxle(const Axle& axle);
  /// Two axles alike, of which the front one steers.
  void AddAxles(float rear, float front, Axle axle);

  /// A pane with a glint, its corners anticlockwise from the bottom left as seen from outside.
  Model& AddPane(const std::array<Vec3, 4>& corners, Color tint);
  /// For things that shine by their own light.
  Model& Lamps() { return body.Group().Slot(vehicle_slot::kLamps); }
  /// Adds `lens` at `at` in blue, and its mirror image in red, to flash by turns.
  void AddBeacons(Vec3 at, const std::function<void(Model&, Color)>& lens);

  bool IsFine() const { return detail_ >= 1; }
  Blueprint Finish();

  Model& body;
  Hull hull;
  Color paint;

 private:
  void AddGlass(const Cabin& cabin);
  void AddFrame(const Cabin& cabin);
  void AddInterior(const Cabin& cabin);
  void AddArches(const Axle& axle);

  Model& root_;
  Glazing glazing_;
  float detail_;
  Blueprint blueprint_;
};

}  // namespace kestrow
