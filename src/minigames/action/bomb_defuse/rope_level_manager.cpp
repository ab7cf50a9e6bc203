#include "minigames/action/bomb_defuse/rope_level_manager.h"

#include "core/util/scene/resetable.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"

namespace kestrow::BombDefuseLevel {

int RopeLevelManager::LevelIndexFor(int missionIndex, int levelCount, int afterLoopLevelStart) {
  if (levelCount <= 0) return 0;
  const int index =
      missionIndex < levelCount ? missionIndex : afterLoopLevelStart + missionIndex % levelCount;
  return std::clamp(index, 0, levelCount - 1);
}

void RopeLevelManager::OnStart() {
  CollectResetables();
  if (isTest) LoadLevel();
}

void RopeLevelManager::LoadLevel() {
  level_.Begin();
  fakeLevelValue = LevelIndexFor(level_.CounterValue(), static_cast<int>(levels.size()), afterLoopLevelStart);
  const RopeData& data = levels.at(fakeLevelValue);
  editor->ShowRopeLevel(data);
  gameManager->SetupGame(data.defuseTime);
  if (resetables.empty()) CollectResetables();
  for (IResetable* part : resetables) part->Reseting();
}

void RopeLevelManager::CloseRopes() { editor->CloseRopes(); }

void RopeLevelManager::CollectResetables() {
  resetables.clear();
  for (Node* node : GetNode().Subtree(Among::Active)) {
    for (const auto& component : node->Components()) {
      auto* part = dynamic_cast<IResetable*>(component.get());
      if (part && component->IsEnabled()) resetables.push_back(part);
    }
  }
}

}  // namespace kestrow::BombDefuseLevel
