#include "minigames/border/bus_puzzle/jam_manager.h"

#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_level.h"

namespace kestrow::BusPuzzle {

void JamManager::OnStart() {
  if (isTest) OnLevelInit();
}

void JamManager::OnLevelInit() {
  puzzleLevelManager->InitLevel(testLevel);
  lineManager->Init(puzzleLevelManager->SortedColors());
}

void JamManager::OnLevelClose() {
  puzzleLevelManager->DeInitLevel();
  lineManager->DeInit();
}

}  // namespace kestrow::BusPuzzle
