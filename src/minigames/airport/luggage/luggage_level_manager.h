#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "minigames/airport/luggage/luggage_records.h"
#include "minigames/airport/luggage/luggage_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::LuggageAiport {

class LuggageLineController;

/// What the scene gives the root, once, as it builds the level. The scene builds and owns the belt.
struct LuggageLevelSettings {
  Handle<LuggageLineController> lineController;
  std::vector<LuggageLevelDataSO> levelData;  ///< From the records; the saved counter picks one of them.
  /// Kilograms: the judge's limit, which a bag of exactly this weight is within. The records give it and
  /// accept only 35, one below the screen's own threshold (`kScreenThreshold`); 75 stands only where nothing
  /// has been given.
  int maxLuggageWeight = 75;
};

/// Judges each decision and ends the level. It starts by itself, without waiting for the shell.
class LuggageLevelManager final : public Component, public ILevel {
 public:
  /// Keeps the settings and picks, once, the level that the saved counter stands at.
  void Configure(LuggageLevelSettings given);
  LuggageLevelSettings settings;

  /// The bags in play; staging builds their owners from it.
  const LuggageLevelDataSO& CurrentLevel() const { return currentLevel_; }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override {}
  /// A counter that moves on at the close would do so here; luggage's moves on with a win.
  void OnLevelClose() override { level_.Close(); }

  /// Of the bag that is to be decided next.
  bool IsWithinLimit() const;
  /// The play's decisions, for the parts that show them.
  TallyView Decisions() const { return level_.View(); }

 private:
  void OnStart() override { Init(); }

  void Init();
  void LuggageApproved() { Judge(IsWithinLimit()); }
  void LuggageRejected() { Judge(!IsWithinLimit()); }
  void Judge(bool right);
  void LevelEnd();

  /// The play's right and wrong answers, and what its end does.
  LevelSkeleton level_{kLuggageTable};
  LuggageLevelDataSO currentLevel_;
  int currentLuggage_ = 0;
};

}  // namespace kestrow::LuggageAiport
