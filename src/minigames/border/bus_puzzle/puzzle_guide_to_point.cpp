#include "minigames/border/bus_puzzle/puzzle_guide_to_point.h"

namespace kestrow::BusPuzzle {

void PuzzleGuideToPoint::CheckCollider() {
  if (!L || !R) return;
  L->SetActive(LoRF);
  if (LL) LL->SetActive(LoRF);
  R->SetActive(!LoRF);
  if (RR) RR->SetActive(!LoRF);
}

}  // namespace kestrow::BusPuzzle
