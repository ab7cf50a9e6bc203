/*
 * Loads a level in a fixed order: the skeleton begins, the variant picks the record, the editor
 * starts building it, the flow gets its defuse time, and the collected parts are reset last.
 */
#include "minigames/action/bomb_defuse/rope_level_manager.h"

#include "core/util/scene/resetable.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"

namespace kestrow::BombDefuseLevel {

void RopeLevelManager::OnStart() {
  CollectResetables();
  if (settings.isTest) LoadLevel();
}

void RopeLevelManager::LoadLevel() {
  level_.Begin();
  fakeLevelValue_ = VariantIndexOf(kBombDefuseTable, std::ssize(settings.levels));
  const RopeData& data = settings.levels.at(fakeLevelValue_);
  settings.editor->ShowRopeLevel(data);
  settings.gameManager->SetupGame(data.defuseTime);
  // Covers a load that comes before OnStart has collected the parts.
  if (resetables.empty()) CollectResetables();
  for (IResetable* part : resetables) part->Reseting();
}

void RopeLevelManager::CloseRopes() { settings.editor->CloseRopes(); }

void RopeLevelManager::CollectResetables() { resetables = GetNode().FindAll<IResetable>(); }

}  // namespace kestrow::BombDefuseLevel
