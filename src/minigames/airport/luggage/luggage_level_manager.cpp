#include "minigames/airport/luggage/luggage_level_manager.h"

#include "core/events/quor_bus.h"
#include "core/util/device/haptics.h"
#include "minigames/airport/luggage/luggage_events.h"
#include "minigames/airport/luggage/luggage_line_controller.h"

namespace kestrow::LuggageAiport {

void LuggageLevelManager::Configure(LuggageLevelSettings given) {
  settings = std::move(given);
  currentLevel_ = VariantOf(kLuggageTable, settings.levelData);
}

void LuggageLevelManager::Init() {
  settings.lineController->SetLuggages(currentLevel_);
  currentLuggage_ = 0;
  level_.Begin(std::ssize(currentLevel_.luggages));
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_APPROVED, this, &LuggageLevelManager::LuggageApproved);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_REJECTED, this, &LuggageLevelManager::LuggageRejected);
}

// By the records' limit; the scale's screen keeps a threshold of its own (`kScreenThreshold`).
bool LuggageLevelManager::IsWithinLimit() const {
  return currentLevel_.luggages.at(currentLuggage_).luggageWeight <= settings.maxLuggageWeight;
}

void LuggageLevelManager::Judge(bool right) {
  Helper::Vibrate(VibrationType::Light);
  level_.Tally(right);
  LevelEnd();
  QuorBus::Publish(LuggageEvents::LUGGAGE_STATE_DECIDED, right);
  ++currentLuggage_;
}

// At the last bag; the table says what a win and a loss do.
void LuggageLevelManager::LevelEnd() {
  if (currentLuggage_ < std::ssize(currentLevel_.luggages) - 1) return;
  level_.End(level_.Passed());
}

}  // namespace kestrow::LuggageAiport
