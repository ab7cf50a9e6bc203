#pragma once

#include <array>

#include "engine/spline/spline_path.h"

namespace kestrow::PullOver {

/// Two aircraft that take turns to fly over the road along a path, for the sound of an airport nearby.
class AirPlaneFlight final : public Component {
 public:
  Handle<SplinePath> flightPath;
  EndOfPath endOfPathInstruction = EndOfPath::Stop;
  float speed = 5;       ///< Units a second.
  float maxPoint = 100;  ///< Where along the path a flight ends.
  float soundDelay = 3.85f;
  std::array<Handle<Node>, 2> planes;
  Vec3 starterPoint{1000, 1000, 1000};  ///< Out of sight, between flights.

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
