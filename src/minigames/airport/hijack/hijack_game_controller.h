#pragma once

#include "engine/render/camera.h"
#include "minigames/airport/hijack/hijack_table.h"
#include "minigames/common/arrest/arrest_host.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::Hijack {

class HijackCharController;
class HijackUI;
class PlanePathFollow;
class ScenarioRunner;

/// What the scene gives the root, once, when it has made every part. The scene builds and owns them all; the
/// root starts them with the level and puts them back as it closes.
struct HijackLevelSettings {
  Handle<Camera> levelCamera;  ///< Shown with the level.
  Handle<HijackUI> hijackUI;
  Handle<ScenarioRunner> scenarioRunner;  ///< The call, which ends the level through the root.
  Handle<HijackCharController> HijackCharControllerInCam;  ///< The officers at the arrest.
  Handle<PlanePathFollow> planePathFollow;   ///< The plane that crosses the sky as the level starts.
  Handle<PlanePathFollow> planePathFollow2;  ///< The landing plane, put back at the end.
};

/// The plane hijack's root. A hijacker phones the emergency line; two calm answers in a row talk him into
/// landing, and the player then subdues him with an arrest tool. A harsh answer after his last warning brings
/// the plane down, and five knife hits lose the fight.
class HijackGameController final : public Component, public ILevel, public IArrestHost {
 public:
  void Configure(HijackLevelSettings given) { settings = std::move(given); }
  HijackLevelSettings settings;

  /// The scenario, the caller and the man at the arrest: the saved counter over the seven scenarios.
  static int Level();

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera* GetLevelCamera() const { return settings.levelCamera.Get(); }
  void CharInit();

  /// The hijacker is subdued.
  void ArrestFinish();
  void OnArrestFinish() override { ArrestFinish(); }
  void OnFightLost() override;
  /// The call has failed and the plane is down.
  void PlaneLost();

 private:
  LevelSkeleton level_{kHijackTable};
};

}  // namespace kestrow::Hijack
