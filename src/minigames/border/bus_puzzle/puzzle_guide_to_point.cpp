/*
 * Opens the areas on the side that LoRF selects and closes those opposite, skipping an absent LL
 * or RR.
 */
#include "minigames/border/bus_puzzle/puzzle_guide_to_point.h"

namespace kestrow::BusPuzzle {

void PuzzleGuideToPoint::CheckCollider() {
  if (!settings.L || !settings.R) return;
  settings.L->SetActive(settings.LoRF);
  if (settings.LL) settings.LL->SetActive(settings.LoRF);
  settings.R->SetActive(!settings.LoRF);
  if (settings.RR) settings.RR->SetActive(!settings.LoRF);
}

}  // namespace kestrow::BusPuzzle
