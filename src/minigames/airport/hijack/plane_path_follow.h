#pragma once

#include "engine/spline/spline_path.h"

namespace kestrow::Hijack {

/// A plane along an authored path, once started: the landing one, and one that crosses the sky.
class PlanePathFollow final : public Component {
 public:
  /// The path and the pace that the set gives as it adds the plane; neither changes as the level runs.
  struct Settings {
    Handle<SplinePath> path;                ///< The set's own, beside the plane; none keeps the plane still.
    EndOfPath endOfPath = EndOfPath::Stop;  ///< Where the plane goes once past the path's last point.
    float speed = 3;                        ///< Units a second along the path, above 0.
  };

  explicit PlanePathFollow(Settings given) : settings(std::move(given)) {}
  Settings settings;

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
