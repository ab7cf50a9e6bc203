/*
 * Builds one mission's cabin and judges its end. Init draws the tiles and chairs from the pool at
 * once, then starts a coroutine that brings the passengers in one by one. The moves left are kept
 * in moveCountHolder_ and sent to the HUD through Hub::UpdateUI. CheckStatus weighs them against
 * where the passengers are, and hasResult_ lets it fire one result until the next Init.
 */
#include "minigames/airport/seat_jam/jam_sub_level.h"

#include "core/localization/localized_text.h"
#include "engine/ui/label.h"
#include "minigames/airport/seat_jam/jam_events.h"
#include "minigames/airport/seat_jam/jam_texts.h"

namespace kestrow::AirportJam {

void AirportJamSubLevel::Init() {
  moveCountHolder_ = settings.mission.moveCount;
  hasResult_ = false;
  // The grid comes before the rest, since tiles, chairs and passengers all take their places from
  // its CenterOf.
  settings.pathfindingManager->Init();
  settings.envGet.GetEnvirontments();
  LayFloor();
  PlaceChairs();
  StartRoutine(Spawn());
  if (settings.infoText) BindText(*settings.infoText, kTextMindTheMoves);
}

void AirportJamSubLevel::DeInit() {
  settings.pathfindingManager->Reset();
  // The exchange empties chars_ before the first passenger is told, so whatever runs from
  // OnObjectDestroy finds no one listed.
  for (const Handle<CharMovements>& passenger : std::exchange(chars_, {})) passenger->OnObjectDestroy();
  Pool::Return(furniture_);
  GetNode().SetActive(false);
}

void AirportJamSubLevel::LayFloor() {
  for (int x = 0; x < settings.mission.gridSize.x; ++x) {
    for (int y = 0; y < settings.mission.gridSize.y; ++y)
      Furnish(Pool::kGround, {x, y}, kGroundEuler, *settings.groundParent);
  }
}

void AirportJamSubLevel::PlaceChairs() {
  for (const Booking& booking : settings.mission.passengers)
    Furnish(Pool::kChair, booking.seat, kChairEuler, *settings.chairParent);
}

void AirportJamSubLevel::Furnish(std::string_view tag, GridCell cell, Vec3 euler, Node& parent) {
  Node* piece = settings.poolSystem->SpawnFromPool(tag, {.euler = euler}, &parent);
  if (!piece) return;
  // Columns count from 0 in the name and rows from 1, so cell {2, 0} ends in "21".
  piece->name = fmt::format("{}{}{}", tag, cell.x, cell.y + 1);
  furniture_.emplace_back(piece->SetPosition(settings.pathfindingManager->CenterOf(cell)));
}

Routine AirportJamSubLevel::Spawn() {
  const int tutee = settings.mission.tutorialNumber;
  co_await Seconds(0.1f);
  for (int i = 0; i < std::ssize(settings.mission.passengers); ++i) {
    const Handle<CharMovements> passenger = SpawnPassenger(settings.mission.passengers[i]);
    if (!passenger) continue;
    // The index counts bookings, not those who appeared, so it still fits when an earlier spawn
    // gave nothing. As 0 means no tutorial, the first booking can't be the tutee.
    if (tutee != 0 && i == tutee) GateByTutorial(*passenger);
    co_await Seconds(0.01f);
    passenger->Init();
  }
  if (tutee != 0) {
    for (const Handle<CharMovements>& passenger : chars_) passenger->GateBy(settings.tutorialObject);
  }
  Hub::UpdateUI.Fire(moveCountHolder_);
}

CharMovements* AirportJamSubLevel::SpawnPassenger(const Booking& booking) {
  const Pose pose{settings.pathfindingManager->CenterOf(booking.start)};
  Node* node = settings.poolSystem->SpawnFromPool(Pool::kChar, pose, settings.spawnContainer.Get());
  if (!node) return nullptr;
  auto& passenger = node->Require<CharMovements>();
  passenger.Book(*this, booking.seat);
  passenger.settings.textMesh->SetText(booking.ticket);
  return chars_.emplace_back(passenger).Get();
}

void AirportJamSubLevel::GateByTutorial(CharMovements& passenger) {
  passenger.GateBy(settings.tutorialObject);
  settings.tutorialObject->Init(passenger, *this);
}

void AirportJamSubLevel::SetMoveCount() {
  moveCountHolder_ = std::max(moveCountHolder_ - 1, 0);
  Hub::UpdateUI.Fire(moveCountHolder_);
}

// The last two moves may be walked at once, and the first to arrive must not fail a puzzle that they solve.
void AirportJamSubLevel::CheckStatus() {
  if (hasResult_ || std::ranges::any_of(chars_, &CharMovements::IsMoving)) return;
  // The win is tested before the count, so a last move that solves the puzzle wins with 0 left.
  const bool isSolved = std::ranges::all_of(chars_, &CharMovements::IsCorrect);
  hasResult_ = isSolved || moveCountHolder_ <= 0;
  if (isSolved) {
    // With 3 moves left and a successMove of 4 this sends 0.75; 4 or more left give 1. The floor
    // of 1 prevents a division by zero.
    Hub::OnSucces.Fire(
        Clamp01(static_cast<float>(moveCountHolder_) / std::max(settings.mission.successMove, 1)));
  } else if (hasResult_) {
    Hub::OnFail.Fire();
  }
}

// The sizes are compared because all_of is true of an empty list, and would call the cabin ready
// before anyone had spawned.
bool AirportJamSubLevel::IsReady() const {
  return chars_.size() == settings.mission.passengers.size() &&
         std::ranges::all_of(chars_, &CharMovements::IsInitted);
}

}  // namespace kestrow::AirportJam
