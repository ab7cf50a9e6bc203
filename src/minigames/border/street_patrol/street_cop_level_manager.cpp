/*
 * Gathers the suspects out of the variant's items, begins the rules with their number, and only
 * then starts the items. The last suspect's check gives the cop his end position, and the cars get
 * their cards' texts. GetNpcPosition reads the same list by index.
 */
#include "minigames/border/street_patrol/street_cop_level_manager.h"

#include <ranges>

#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"

namespace kestrow::CopPatrol {

void StreetCop_LevelManager::OnLevelInit() {
  levelNpcs_.clear();
  // The items hold the suspects from the far end, so C, B, A becomes A, B, C: id 0 is met first
  // and back() is the farthest.
  for (const Handle<ILevelItem>& item : settings.levelItems | std::views::reverse) {
    if (auto* npc = dynamic_cast<NpcControllerBase*>(item.Get())) levelNpcs_.emplace_back(npc);
  }
  settings.rules->Begin(GetCharCount());
  for (const Handle<ILevelItem>& item : settings.levelItems) item->OnLevelInit();
  // Needs at least one suspect, since back() of an empty list is undefined.
  NpcControllerBase& last = *levelNpcs_.back();
  last.MarkLast();
  settings.cop->AssignLastNpcPos(last.check().myLastPosition);
  SetCarInfos();
}

void StreetCop_LevelManager::SetCarInfos() {
  std::vector<CarTicket::CarDefinition*> cars;
  for (const Handle<ILevelItem>& item : settings.levelItems) {
    if (auto* car = dynamic_cast<CarTicket::CarDefinition*>(item.Get())) cars.push_back(car);
  }
  // Paired by position up to the shorter list: three cars and two datas leave the third card
  // untouched.
  for (std::size_t i = 0; i < std::min(cars.size(), settings.carInfoDatas.size()); ++i)
    cars[i]->SetCarInfos(settings.carInfoDatas[i]);
}

void StreetCop_LevelManager::OnLevelReset() {
  for (const Handle<ILevelItem>& item : settings.levelItems) item->OnLevelReset();
}

std::optional<Vec3> StreetCop_LevelManager::GetNpcPosition(int id) const {
  if (id >= GetCharCount()) return std::nullopt;
  return levelNpcs_.at(id)->GetNode().Position();
}

}  // namespace kestrow::CopPatrol
