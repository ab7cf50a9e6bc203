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
  /// The rules' parts that the root drives, which the scene builds after it and gives once by `Configure`;
  /// none of them changes as the level runs.
  struct Settings {
    Handle<BandController> controller;             ///< Moves the belt and the line on after each decision.
    Handle<XrayBaggageLevelManager> levelManager;  ///< Knows whether the passenger in the scanner is guilty.
    Handle<Node> levelCamera;  ///< Below the node that the belt turns, so that a shake lies over a turn.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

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
