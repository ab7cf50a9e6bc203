#pragma once

#include "engine/scene/component.h"

namespace kestrow {
class SplinePath;
}

namespace kestrow::CopPatrol {

/// Carries its node along a path, and stops at the end. Its owner steps it; runners have one too.
class PoliceMovementRoadController final : public Component {
 public:
  Handle<SplinePath> walkPath;  ///< Only the officer has one.
  Handle<SplinePath> runPath;

  float currentSpeed = 0;  ///< Units a second.
  bool isActive = false;

  void OnLevelInit();
  void MyUpdate();
  void MoveOnPath();
  /// Changes to the run path, which is made to start where the node stands.
  void SetRunPath();

  /// Of the present path, from 0 to 1.
  float CompletedAmount() const;

 private:
  Handle<SplinePath> currentSelectedPath_;
  float distanceTravelled_ = 0;
};

}  // namespace kestrow::CopPatrol
