/*
 * Hands out bays in list order and keeps the parked buses in arrival order for the boarding check
 * to search.
 */
#include "minigames/border/bus_puzzle/puzzle_park_manager.h"

#include <algorithm>

#include "minigames/border/bus_puzzle/puzzle_car.h"
#include "minigames/border/bus_puzzle/puzzle_transfer_manager.h"

namespace kestrow::BusPuzzle {

bool PuzzleParkManager::CheckClick() const {
  return std::ranges::any_of(parkAreas, [](const Handle<PuzzleParkArea>& bay) { return !bay->HasCar(); });
}

BusPuzzle::ParkArea PuzzleParkManager::ParkArea() {
  for (const Handle<PuzzleParkArea>& bay : parkAreas) {
    if (bay->HasCar()) continue;
    // Marked as the bus sets off, not on arrival, so a second bus tapped meanwhile gets another
    // bay.
    bay->Reserve();
    return {bay->ParkablePoint, bay};
  }
  return {};
}

void PuzzleParkManager::ReachedParkArea(PuzzleCar& car) {
  if (std::ranges::find(puzzleCars_, &car, &Handle<PuzzleCar>::Get) == puzzleCars_.end())
    puzzleCars_.emplace_back(car);
  // Comes after the bus is listed, since boarding searches only that list.
  if (puzzleTransferManager) puzzleTransferManager->Check();
}

void PuzzleParkManager::FullCarGoes(PuzzleCar& car) {
  std::erase_if(puzzleCars_, [&car](const Handle<PuzzleCar>& parked) { return parked.Get() == &car; });
}

}  // namespace kestrow::BusPuzzle
