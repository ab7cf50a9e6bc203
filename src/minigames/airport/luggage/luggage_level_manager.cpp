#include "minigames/airport/luggage/luggage_level_manager.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "minigames/airport/luggage/luggage_events.h"
#include "minigames/airport/luggage/luggage_line_controller.h"
#include "minigames/common/variants.h"
#include "shell/flow/game_manager.h"

namespace kestrow::LuggageAiport {
namespace {

constexpr int kRightAnswersToWin = 3;
constexpr float kPanelDelay = 1;

}  // namespace

void LuggageLevelManager::Init() {
  currentLevel_ = VariantAt(levelData, DataModel::LuggageLevel);
  lineController->SetLuggages(currentLevel_);
  currentLuggage_ = 0;
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_APPROVED, this, &LuggageLevelManager::LuggageApproved);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_REJECTED, this, &LuggageLevelManager::LuggageRejected);
}

bool LuggageLevelManager::IsWithinLimit() const {
  return currentLevel_.luggages.at(currentLuggage_).luggageWeight <= maxLuggageWeight;
}

void LuggageLevelManager::Judge(bool right) {
  Helper::Vibrate(VibrationType::Light);
  if (right) ++correctCount_;
  LevelEnd();
  QuorBus::Publish(LuggageEvents::LUGGAGE_STATE_DECIDED, right);
  ++currentLuggage_;
}

void LuggageLevelManager::LevelEnd() {
  if (currentLuggage_ < std::ssize(currentLevel_.luggages) - 1) return;
  if (correctCount_ < kRightAnswersToWin) {
    Helper::Vibrate(VibrationType::Fail);
    GameManager::instance->ShowFailPanel(kPanelDelay, /*isMainLevel=*/true);
    return;
  }
  Helper::Vibrate(VibrationType::Success);
  DataModel::LuggageLevel += 1;
  GameManager::instance->ShowSuccessPanel(1, kPanelDelay);
}

}  // namespace kestrow::LuggageAiport
