/*
 * Loads the optional gate level from a JSON asset and, once the player's level reaches it, picks
 * coin or XP at even odds for the free offer.
 */
#include "liveops/boosts/boost_trigger.h"

#include "core/persistence/data_model.h"
#include "engine/data/assets.h"
#include "engine/data/record.h"
#include "engine/math/random.h"

namespace kestrow {

std::optional<BoostTriggerConfig> BoostTriggerConfig::Load() {
  constexpr std::string_view kPath = "Boost/BoostTriggerConfig.json";
  if (!assets::Exists(kPath)) return std::nullopt;
  BoostTriggerConfig config;
  config.firstGateLevel = Record::Load(kPath)["firstGateLevel"].Int(config.firstGateLevel);
  return config;
}

BoostType LevelGateBoostTrigger::Evaluate(bool /*isLevelSuccess*/, int currentLevel) const {
  // With a gate of 2, level 1 gives None and level 2 a boost; without a config it is None
  // throughout.
  const bool isDue = config_ && currentLevel >= config_->firstGateLevel && !DataModel::BoostFirstGateFired;
  return isDue ? PickRandomBoost() : BoostType::None;
}

BoostType LevelGateBoostTrigger::PickRandomBoost() {
  return Random().Chance(0.5f) ? BoostType::Coin : BoostType::Exp;
}

}  // namespace kestrow
