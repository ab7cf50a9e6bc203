/*
 * Matches the head of the queue with a parked bus after a short wait. A check that finds none
 * simply ends; a later bus arrival starts another.
 */
#include "minigames/border/bus_puzzle/puzzle_transfer_manager.h"

#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_car.h"
#include "minigames/border/bus_puzzle/puzzle_man.h"

namespace kestrow::BusPuzzle {
namespace {

constexpr float kCheckAfter = 0.1f;

}  // namespace

void PuzzleTransferManager::Check() { StartRoutine(Boarding()); }

Routine PuzzleTransferManager::Boarding() {
  co_await Seconds(kCheckAfter);
  PuzzleMan* head = lineManager->FirstPeople();
  if (!head) co_return;
  for (const Handle<PuzzleCar>& car : puzzleParkManager->puzzleCars()) {
    if (!car || car->settings.puzzleColor != head->settings.puzzleColor || car->IsFull()) continue;
    lineManager->GivePeople(*car);
    // GivePeople has already started the next check, but its wait lets this seat be counted before
    // IsFull is read.
    car->AddPassengerCount();
    co_return;
  }
}

}  // namespace kestrow::BusPuzzle
