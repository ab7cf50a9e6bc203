#pragma once

#include "engine/scene/component.h"
#include "minigames/border/street_patrol/staging/patrol_hud.h"

namespace kestrow::CopPatrol {

class CamController;

/// What a search shows: the lens, the ring that fills at it and the gloves follow the point that the
/// player drags over the suspect, and a hand shows the drag until the first press. The rules would run
/// without it.
class SearchGuide final : public Component {
 public:
  SearchGuide(CamController& camera, const PatrolHud& hud) : camera_(camera), hud_(hud) {}

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void Show(bool searching);
  void Follow();
  void KeepNameOnScreen();

  Handle<CamController> camera_;
  PatrolHud hud_;
  Vec3 handsRest_;  ///< Where the gloves hang in front of the camera, below a search point straight ahead.
};

}  // namespace kestrow::CopPatrol
