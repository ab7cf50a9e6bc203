#pragma once

#include "engine/scene/component.h"

namespace kestrow {
class Camera;
}

namespace kestrow::tribune {

inline constexpr int kFanLayer = 8;

/// Passes each press to the fan under it.
class TribuneInputHandler final : public Component {
 public:
  Handle<Camera> levelCamera;
  float maxRayDistance = 100;

  void SetActive(bool active) { active_ = active; }

 private:
  void OnUpdate() override;

  bool active_ = false;
};

}  // namespace kestrow::tribune
