/*
 * Shows the mission's number and the moves left. Init sets the screen by the mission's index,
 * which starts at 0, and while the component is enabled Hub::UpdateUI brings each new count to
 * CheckMove.
 */
#include "minigames/airport/seat_jam/jam_ui_manager.h"

#include <fmt/core.h>

#include "core/localization/localized_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "minigames/airport/seat_jam/jam_events.h"
#include "minigames/airport/seat_jam/jam_texts.h"

namespace kestrow::AirportJam {

void AirportJamUIManager::OnEnable() { Hub::UpdateUI.Add(*this, &AirportJamUIManager::CheckMove); }
void AirportJamUIManager::OnDisable() { Hub::Leave(*this); }

void AirportJamUIManager::Init(int lvl) {
  currentLevel_ = lvl;
  settings.levelText->SetText(fmt::format("LEVEL {}", lvl + 1));
  settings.gameLive->SetActive(true);
  settings.moveObject->SetActive(lvl != 0);
  // Ends a pulse that an earlier mission or try left running, so that index 1 starts afresh.
  FinishTutorial();
  if (lvl == 1) StartTutorial();
}

void AirportJamUIManager::DeInit() {
  settings.levelText->SetText("");
  settings.gameLive->SetActive(false);
}

void AirportJamUIManager::StartTutorial() {
  settings.tutorialObject->SetActive(true);
  // Eight half-second loops last 4 seconds, and an even number of Yoyo loops ends at the starting
  // scale.
  pulse_ = tween::Scale(*settings.moveObject, 1.1f, 0.5f).SetEase(Ease::Linear).SetLoops(8, LoopType::Yoyo);
  pulse_.SetOwner(*this).OnComplete([this] { FinishTutorial(); });
  BindText(*settings.moveTextInfo, kTextMindTheMoves);
}

void AirportJamUIManager::FinishTutorial() {
  pulse_.Kill();
  // A pulse killed halfway would leave the plate enlarged.
  settings.moveObject->SetLocalScale(1);
  settings.tutorialObject->SetActive(false);
}

void AirportJamUIManager::CheckMove(int movesLeft) {
  if (currentLevel_ == 0) return;
  settings.moveObject->SetActive(true);
  settings.moveText->SetText(std::to_string(movesLeft));
}

void AirportJamUIManager::RestartGame() { Hub::OnLevelReset.Fire(); }

}  // namespace kestrow::AirportJam
