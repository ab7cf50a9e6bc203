#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "minigames/airport/luggage/luggage_records.h"
#include "shell/flow/level.h"

namespace kestrow::LuggageAiport {

class LuggageLineController;

/// Judges each decision and ends the level. It starts by itself, without waiting for the shell.
class LuggageLevelManager final : public Component, public ILevel {
 public:
  Handle<LuggageLineController> lineController;
  std::vector<LuggageLevelDataSO> levelData;
  int maxLuggageWeight = 75;  ///< Kilograms. A bag of exactly this weight may fly.

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override {}
  void OnLevelRefresh() override { Init(); }
  void OnLevelClose() override {}

  /// Of the bag that is to be decided next.
  bool IsWithinLimit() const;

 private:
  void OnStart() override { Init(); }

  void Init();
  void LuggageApproved() { Judge(IsWithinLimit()); }
  void LuggageRejected() { Judge(!IsWithinLimit()); }
  void Judge(bool right);
  void LevelEnd();

  LuggageLevelDataSO currentLevel_;
  int currentLuggage_ = 0;
  int correctCount_ = 0;
};

}  // namespace kestrow::LuggageAiport
