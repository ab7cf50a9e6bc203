#pragma once

#include <array>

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
  float lift = 0;  ///< Off the ground, for a wheel that runs in a track.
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
  /// Runs inside a track, whose black its tyre cannot be told from: only the rim is modelled, of which a
  /// sliver of its edge shows.
  bool inTrack = false;
};

/// A fighter pilot's bubble, in place of a cabin.
struct Canopy {
  float z = 0;
  Vec3 radii;
  Color glass;
  Color frame;
};

/// A vehicle in the making. It faces +z and stands on y = 0. Begin with SetHull: the rest is measured from
/// it.
class Coachwork {
 public:
  Coachwork(Model& root, Glazing glazing, Finish finish);

  void SetHull(const Hull& shape, Color color);
  void AddCabin(const Cabin& cabin);
  void AddCanopy(const Canopy& canopy);
  void AddAxle(const Axle& axle);
  /// Two axles alike, of which the front one steers.
  void AddAxles(float rear, float front, Axle axle);

  /// For things that shine by their own light.
  Model& Lamps() { return body.Group().Slot(vehicle_slot::kLamps); }
  /// Adds `lens` at `at` in blue, and its mirror image in red, to flash by turns.
  void AddBeacons(Vec3 at, const std::function<void(Model&, Color)>& lens);

  bool IsFine() const { return finish_ == Finish::Fine; }
  /// For a car that a chase shows from close behind: its tail lamps and beacons stay as round as the fine
  /// finish's, whatever the rest of it.
  void KeepLampsFine() { lampsFine_ = true; }
  bool LampsFine() const { return IsFine() || lampsFine_; }
  /// Where a lamp or a beacon is modelled: `parent`, or a group of it at the fine finish's detail.
  Model& LampGroup(Model& parent) const;
  bool IsRough() const { return finish_ <= Finish::Rough; }
  bool IsDistant() const { return finish_ == Finish::Distant; }
  /// Picks one of three by the finish.
  template <class T>
  T ByFinish(T rough, T plain, T fine) const {
    return IsRough() ? rough : IsFine() ? fine : plain;
  }
  float BodyDetail() const { return ByFinish(0.35f, 0.55f, 1.0f); }
  Blueprint Complete();
  /// Marks where a part is, in the body's space (see `Blueprint::spots`).
  void MarkSpot(std::string name, const Pose& pose) { blueprint_.spots[std::move(name)] = pose; }
  bool HasInterior() const { return glazing_ == Glazing::Clear; }

  Model& body;
  Hull hull;
  Color paint;

 private:
  /// With a glint. Its corners run anticlockwise from the bottom left, seen from outside.
  Model& AddPane(const std::array<Vec3, 4>& corners, Color tint);
  void AddGlass(const Cabin& cabin);
  void AddFrame(const Cabin& cabin);
  /// `at` is (x, z).
  void SeatDriver(Vec2 at, float ceiling);
  void AddInterior(const Cabin& cabin);
  /// Of a fine finish: the seats, the dashboard and the console, with their spots.
  void AddSeatsAndDashboard(const Cabin& cabin, float reach);
  void AddArches(const Axle& axle);
  int GlassSlot() const { return glazing_ == Glazing::Clear ? vehicle_slot::kGlass : 0; }

  Model& root_;
  Glazing glazing_;
  Finish finish_;
  bool lampsFine_ = false;
  Blueprint blueprint_;
};

}  // namespace kestrow
