#pragma once

#include "engine/spline/spline_path.h"

namespace kestrow::Hijack {

/// A plane along an authored path, once started: the landing one, and one that crosses the sky.
class PlanePathFollow final : public Component {
 public:
  Handle<SplinePath> path;
  EndOfPath endOfPath = EndOfPath::Stop;
  float speed = 3;  ///< Units a second.

  /// At the path's start with its rotation, and moving.
  void Init();
  /// Stops, back at the start.
  void DeInit();
  float DistanceTravelled() const { return distanceTravelled_; }

 private:
  void OnUpdate() override;

  bool isOn_ = false;
  float distanceTravelled_ = 0;
};

}  // namespace kestrow::Hijack
