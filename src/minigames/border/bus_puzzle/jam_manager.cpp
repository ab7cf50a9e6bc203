/*
 * Opens and closes the puzzle by driving the layout's manager first and the queue's second.
 */
#include "minigames/border/bus_puzzle/jam_manager.h"

#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_level.h"

namespace kestrow::BusPuzzle {

void JamManager::OnStart() {
  if (settings.isTest) OnLevelInit();
}

void JamManager::OnLevelInit() {
  settings.puzzleLevelManager->InitLevel(settings.testLevel);
  // Asked for after InitLevel, so that the queue gets the colours of this layout.
  settings.lineManager->Init(settings.puzzleLevelManager->SortedColors());
}

void JamManager::OnLevelClose() {
  settings.puzzleLevelManager->DeInitLevel();
  settings.lineManager->DeInit();
}

}  // namespace kestrow::BusPuzzle
