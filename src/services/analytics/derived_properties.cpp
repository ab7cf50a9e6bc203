#include "services/analytics/derived_properties.h"

#include <array>

#include <fmt/core.h>

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "platform/platform.h"
#include "services/analytics/amplitude_manager.h"
#include "services/analytics/inventory_items_base_map.h"
#include "services/analytics/user_properties.h"
#include "services/game_links.h"

namespace kestrow {
namespace {

using Items = InventoryItemsBaseMap;
using report::Property;

constexpr auto Set = AmplitudeManager::SetUserProperty;

void SetLevels(int level, int seatJam, int planeJam) {
  Set("current_level_number", level);
  AmplitudeManager::SetLevelPropertySwat(seatJam);
  AmplitudeManager::SetLevelPropertyBomb(planeJam);
}

struct Collection {
  const char* noun;
  std::string equipped;
  std::vector<std::string> owned;
};

Collection CollectionOf(Items::Tab tab, const char* noun, int selected) {
  Collection collection{noun, Items::MapValue(tab, selected)};
  const auto states = DataModel::InventoryStates[tab];
  for (int item = 0; item < states.Size(); ++item) {
    if (states[item]) collection.owned.push_back(Items::MapValue(tab, item));
  }
  return collection;
}

}  // namespace

void SetBaseUserProperties() {
  const Platform& platform = Platform::Current();
  const bool isNewInstall = !DataModel::UpdatedUserPropertySet_2;
  if (isNewInstall) {
    SetLevels(0, 0, 0);
    Set("install_date", platform.clock->Now().IsoDate());
  }
  report::Update(Property::ActiveDays);
  report::Update(Property::TotalSessions);
  AmplitudeManager::UpdateInventoryDatas();
  report::UserRank(GameLinks::Current().RankNameOr("Officer I"));
  report::Update(Property::PlayerName);
  report::Update(Property::PlayerAvatar);
  report::Update(Property::PlayerFrame);
  report::Update(Property::FtueStatus);
  if (isNewInstall) Set("first_app_version", platform.device.AppVersion());
  Set("account_id", DataModel::AccountID.Value());
  if (isNewInstall) DataModel::UpdatedUserPropertySet_2 = true;
}

void SetLevelUserProperties() {
  SetLevels(DataModel::CurrentLevel + 1, ShooterUIDataModel::StadCurrentMissionIndex + 1,
            BombUIDataModel::BusCurrentMissionIndex + 1);
}

void SetInventoryUserProperties() {
  const std::array collections = {CollectionOf(Items::kCharacters, "skin", DataModel::SelectedCharacter),
                                  CollectionOf(Items::kDogs, "dog", DataModel::SelectedDog),
                                  CollectionOf(Items::kCars, "car", DataModel::SelectedCar)};
  for (const Collection& each : collections) {
    Set(fmt::format("nb_{}s_owned", each.noun), static_cast<int>(each.owned.size()));
  }
  for (const Collection& each : collections) Set(fmt::format("equipped_{}", each.noun), each.equipped);
  for (const Collection& each : collections) Set(fmt::format("{}s_owned", each.noun), each.owned);
}

}  // namespace kestrow
