/*
 * Walks the day's passengers up the queue points and reports the front one to the root for its
 * test. A place is kept twice: the slot number on the character changes at once, while the node's
 * pose tweens after it. `SetQueue` must come first; `MoveCharacters` then works from the slot
 * numbers, and `CharsMoved` from the order of the list.
 */
#include "minigames/airport/breath_test/air_port_que_manager.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "minigames/airport/breath_test/air_port_manager.h"

namespace kestrow::BreathTest {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kStagger = 0.2f;
// Leaves time for a full line: the third walker sets off at 0.4 s and arrives at 0.9 s, just
// before the test.
constexpr float kTestAfter = 1;

}  // namespace

void AirPortQueManager::SetQueue(const std::vector<Handle<AirPortCharacter>>& day) {
  temporaryCharArray_ = day;
  for (int i = 0; i < std::ssize(day); ++i) {
    AirPortCharacter& passenger = *day[i];
    passenger.StandAt(i + 1);
    SetCharPosition(passenger.GetNode(), i + 1);
    passenger.GetNode().SetActive(true);
  }
}

void AirPortQueManager::SetCharPosition(Node& passenger, int slot) {
  const Pose& place = queuePositions.at(slot);
  passenger.SetPosition(place.position).SetEuler(place.euler);
}

// With three passengers the first call finds nobody at slot 0 and drops none; the second and third
// drop one each, and a fourth returns at once.
void AirPortQueManager::MoveCharacters() {
  if (std::ssize(temporaryCharArray_) < 2) return;
  float delay = 0;
  Handle<AirPortCharacter> leaving;
  for (const Handle<AirPortCharacter>& passenger : temporaryCharArray_) {
    if (passenger->currentQueuePositions() == 0) {
      leaving = passenger;
      continue;
    }
    MoveCharacterToPosition(*passenger, passenger->currentQueuePositions() - 1, delay);
    delay += kStagger;
  }
  // Erased after the loop, as removing an element inside it would invalidate the iteration.
  std::erase(temporaryCharArray_, leaving);
  if (GetNode().IsActive()) After(kTestAfter, [this] { CharsMoved(); });
}

// The walk starts with the move, so that nobody treads on the spot while the one ahead sets off.
void AirPortQueManager::MoveCharacterToPosition(AirPortCharacter& passenger, int toPoint, float delayTime) {
  passenger.StandAt(toPoint);
  const Pose& place = queuePositions.at(toPoint);
  Node& node = passenger.GetNode();
  tween::Move(node, place.position, kStepSeconds)
      .SetDelay(delayTime)
      .SetEase(Ease::Linear)
      .OnStart([character = Handle(passenger)] { character->PlayAnim("Walk"); })
      .OnComplete([character = Handle(passenger)] { character->PlayAnim("Idle"); });
  tween::Rotate(node, place.euler, kStepSeconds).SetDelay(delayTime);
}

void AirPortQueManager::CharsMoved() {
  if (temporaryCharArray_.empty()) return;
  _manager->OpenDizzyMeter(*temporaryCharArray_.front());
}

}  // namespace kestrow::BreathTest
