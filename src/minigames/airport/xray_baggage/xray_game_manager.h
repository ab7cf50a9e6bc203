#pragma once

#include "engine/scene/component.h"
#include "minigames/airport/xray_baggage/xray_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::XrayBaggage {

class BandController;
class XrayBaggageLevelManager;

/// The level's root: judges each decision and ends the level, which cannot be failed.
class XrayBaggageGameManager final : public Component, public ILevel {
 public:
  Handle<BandController> controller;
  Handle<XrayBaggageLevelManager> levelManager;
  Handle<Node> levelCamera;  ///< Below the node that the belt turns, so that a shake lies over a turn.

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override { Reseting(); }
  void OnLevelClose() override;

  void OnLetGoPressed() { FinishStep(true); }
  void OnArrestPressed() { FinishStep(false); }
  void GameFinished();

  // Events of the take-downs.
  void ShakeCam();
  void PlayPunchSound();

 private:
  void Reseting();
  void FinishStep(bool isLetGo);
  void CheckIsGuilty(bool playerPressedGo);

  /// Its tally holds `correctDecisions`, whose share of the passengers scales the pay.
  LevelSkeleton level_{kXrayBaggageTable};
};

}  // namespace kestrow::XrayBaggage
