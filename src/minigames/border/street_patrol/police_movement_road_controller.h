#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace kestrow {
class SplinePath;
}

namespace kestrow::CopPatrol {

/// Carries its node along a path, and stops at the end. Its owner steps it; runners have one too.
class PoliceMovementRoadController final : public Component {
 public:
  /// The paths that the scene makes for it as it adds it, which it owns. The run path's first point is moved
  /// to wherever the run starts.
  struct Settings {
    Handle<SplinePath> walkPath;  ///< Only the officer has one.
    Handle<SplinePath> runPath;   ///< Required.
  };

  explicit PoliceMovementRoadController(Settings given) : settings(std::move(given)) {}
  Settings settings;

  /// Units a second, along the present path.
  float currentSpeed() const { return currentSpeed_; }
  void SetSpeed(float speed) { currentSpeed_ = speed; }
  /// It moves by itself each `MyUpdate` while set; its owner may step it regardless.
  bool isActive() const { return isActive_; }
  void SetMoving(bool moving) { isActive_ = moving; }

  void OnLevelInit();
  void MyUpdate();
  void MoveOnPath();
  /// Changes to the run path, which is made to start where the node stands.
  void SetRunPath();

  /// Of the present path, from 0 to 1.
  float CompletedAmount() const;

 private:
  Handle<SplinePath> currentSelectedPath_;
  float currentSpeed_ = 0;
  bool isActive_ = false;
  float distanceTravelled_ = 0;
};

}  // namespace kestrow::CopPatrol
