#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "minigames/airport/breath_test/air_port_character.h"

namespace kestrow::BreathTest {

class AirPortManager;

/// The passengers still in play, in day order, on the authored queue points.
class AirPortQueManager final : public Component {
 public:
  /// In the world. Slot 0 is the analyser's spot; slots 1 and up are the waiting line, one more than a day
  /// has passengers.
  std::vector<Pose> queuePositions;
  Handle<AirPortManager> _manager;

  /// Shows the day's passengers, each one slot back from its place in the day.
  void SetQueue(const std::vector<Handle<AirPortCharacter>>& day);
  void SetCharPosition(Node& passenger, int slot);
  /// Sends whoever stands at the analyser off the list and moves the rest up a slot, one after another; the
  /// first of them is tested a second later. Nothing moves once one passenger is left.
  void MoveCharacters();
  void MoveCharacterToPosition(AirPortCharacter& passenger, int toPoint, float delayTime);
  void CharsMoved();

  const std::vector<Handle<AirPortCharacter>>& TemporaryCharArray() const { return temporaryCharArray_; }

 private:
  std::vector<Handle<AirPortCharacter>> temporaryCharArray_;
};

}  // namespace kestrow::BreathTest
