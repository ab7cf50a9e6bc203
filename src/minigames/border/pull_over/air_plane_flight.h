#pragma once

#include <array>

#include "engine/spline/spline_path.h"

namespace kestrow::PullOver {

/// Two aircraft that take turns to fly over the road along a path, for the sound of an airport nearby.
class AirPlaneFlight final : public Component {
 public:
  /// What the scene gives it once, before it is first shown; it owns the planes, its children.
  struct Settings {
    Handle<SplinePath> flightPath;                     ///< Required.
    EndOfPath endOfPathInstruction = EndOfPath::Stop;  ///< What the path gives past its end.
    float speed = 5;                                   ///< Units a second.
    float maxPoint = 100;                              ///< Where along the path a flight ends, in units.
    float soundDelay = 3.85f;                          ///< Seconds from a flight's start to its sound.
    std::array<Handle<Node>, 2> planes;                ///< Required: they take turns.
    Vec3 starterPoint{1000, 1000, 1000};               ///< Out of sight, between flights.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Init();
  void ResetFlights();
  void NextPlane();

 private:
  void OnEnable() override { Init(); }
  void OnDisable() override { ResetFlights(); }
  void OnLateUpdate() override;
  Routine Take();
  void ShowOnly(int plane);

  int planeIndex_ = 0;
  bool flightReady_ = false;
  float distanceTraveled_ = 0;
  RoutineHandle taking_;
};

}  // namespace kestrow::PullOver
