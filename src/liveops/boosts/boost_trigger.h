#pragma once

#include <optional>

namespace kestrow {

enum class BoostType { None, Coin, Exp };

struct BoostTriggerConfig {
  int firstGateLevel = 2;

  /// Empty when the game ships without one.
  static std::optional<BoostTriggerConfig> Load();
};

/// Decides which boost, if any, is offered for free after a level.
class IBoostTrigger {
 public:
  virtual ~IBoostTrigger() = default;
  virtual BoostType Evaluate(bool isLevelSuccess, int currentLevel) const = 0;
};

/// Offers one from the gate level on, won or lost, until the player has seen the offer.
class LevelGateBoostTrigger final : public IBoostTrigger {
 public:
  explicit LevelGateBoostTrigger(std::optional<BoostTriggerConfig> config) : config_(config) {}

  BoostType Evaluate(bool isLevelSuccess, int currentLevel) const override;
  static BoostType PickRandomBoost();

 private:
  std::optional<BoostTriggerConfig> config_;
};

}  // namespace kestrow
