#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/cars/car_records.h"
#include "minigames/common/level_item.h"

namespace kestrow::CopPatrol {

class CharController;
class NpcControllerBase;
class PatrolRules;

/// One variant of the patrol: starts and resets its parts, and knows its suspects.
class StreetCop_LevelManager final : public Component, public ILevelItem {
 public:
  /// What the variant's build gives it once it has made the variant's parts, which the build owns; none of it
  /// changes as the level runs.
  struct Settings {
    /// The controllers, and then the suspects from the far end of the road back to its start.
    std::vector<Handle<ILevelItem>> levelItems;
    Handle<CharController> cop;  ///< Told where the last of the road stands.
    Handle<PatrolRules> rules;   ///< Begun with a decision for each suspect.
    /// The text ids of each car's card, in the order of `levelItems`; none for the street's people.
    std::vector<CarTicket::CarInfoData> carInfoDatas;
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Begins the rules with a decision for each suspect, before any item starts.
  void OnLevelInit() override;
  void OnLevelReset() override;

  /// In the order in which the officer meets them. Known before any item starts.
  const std::vector<Handle<NpcControllerBase>>& LevelNpcs() const { return levelNpcs_; }
  int GetCharCount() const { return static_cast<int>(levelNpcs_.size()); }
  std::optional<Vec3> GetNpcPosition(int id) const;
  /// Puts the words of the settings' `carInfoDatas` on the cars' cards, in the player's language.
  void SetCarInfos();

 private:
  std::vector<Handle<NpcControllerBase>> levelNpcs_;
};

}  // namespace kestrow::CopPatrol
