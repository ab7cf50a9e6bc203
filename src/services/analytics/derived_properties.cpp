/*
 * Computes user properties and equipped-item parameters from saved progress and inventory. Values
 * go out through AmplitudeManager::SetUserProperty, so they are dropped until its SDK is
 * initialised. InitSDK triggers the base group, level events the level group, and inventory
 * changes the inventory group, which the base group also refreshes.
 */
#include "services/analytics/derived_properties.h"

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

// Positions in the saved states are item numbers: owned, not owned, owned under the dogs tab gives
// "base_labrador_dog" and "shepard_dog". Slots that are not owned are never looked up, so only an
// owned item needs an id.
std::vector<std::string> OwnedIds(Items::Tab tab) {
  std::vector<std::string> ids;
  const auto states = DataModel::InventoryStates[tab];
  for (int item = 0; item < states.Size(); ++item) {
    if (states[item]) ids.push_back(Items::MapValue(tab, item));
  }
  return ids;
}

}  // namespace

void SetBaseUserProperties() {
  const Platform& platform = Platform::Current();
  // Read once at the top, because the flag changes only at the very end. If something throws in
  // between, the flag stays unset and the next initialisation writes the install properties again.
  const bool isNewInstall = !DataModel::UpdatedUserPropertySet_2;
  if (isNewInstall) {
    // Zeros mean no level event yet: the first one replaces them with numbers counted from 1.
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
  // Relies on InitSDK having called GetOrCreateAccountId first.
  Set("account_id", DataModel::AccountID.Value());
  if (isNewInstall) DataModel::UpdatedUserPropertySet_2 = true;
}

void SetLevelUserProperties() {
  // The save counts from 0, so a player on index 0 is reported at level 1.
  SetLevels(DataModel::CurrentLevel + 1, ShooterUIDataModel::StadCurrentMissionIndex + 1,
            BombUIDataModel::BusCurrentMissionIndex + 1);
}

void SetInventoryUserProperties() {
  // All three lists are gathered before the first property is set, so an owned item without an id
  // changes nothing. Counts and lists come from the same vectors and agree.
  const auto skins = OwnedIds(Items::kCharacters), dogs = OwnedIds(Items::kDogs),
             cars = OwnedIds(Items::kCars);
  Set("nb_skins_owned", static_cast<int>(skins.size()));
  Set("nb_dogs_owned", static_cast<int>(dogs.size()));
  Set("nb_cars_owned", static_cast<int>(cars.size()));
  for (const auto& [name, id] : EquippedItems()) Set(name, id);
  Set("skins_owned", skins);
  Set("dogs_owned", dogs);
  Set("cars_owned", cars);
}

// Throws if a selection has no id, so callers need BubbleWrap around them.
Params EquippedItems() {
  return {{"equipped_skin", Items::MapValue(Items::kCharacters, DataModel::SelectedCharacter)},
          {"equipped_dog", Items::MapValue(Items::kDogs, DataModel::SelectedDog)},
          {"equipped_car", Items::MapValue(Items::kCars, DataModel::SelectedCar)}};
}

}  // namespace kestrow
