/*
 * Holds the passengers, bags and scan pictures for reuse: a passenger is spawned when first asked
 * for and kept, and a reset hides things rather than destroying them.
 */
#include "minigames/airport/xray_baggage/xray_pools.h"

#include "core/util/scene/activation.h"

namespace kestrow::XrayBaggage {

BaggageCharacterController& XrayBaggageCharacterManager::GetController(int index) {
  if (!controllers_.contains(index)) {
    controllers_[index] =
        GetNode().Spawn("Passenger", characters.at(index)).Find<BaggageCharacterController>();
  }
  return *controllers_[index];
}

// Hiding a passenger also takes body and face back to "Idle" and "Natural".
void XrayBaggageCharacterManager::Reseting() {
  for (const auto& [index, passenger] : controllers_) {
    // The same passenger serves again, so weights lowered during play must not carry over.
    passenger->settings.rig->weight = passenger->settings.lookAt->weight = 1;
    passenger->GetNode().SetActive(false);
  }
}

// No bag has the index -1, so none is left open.
void XrayBaggageManager::Reseting() { SenkHelper::OpenOne(baggages, -1); }

void XrayManager::Reseting() { SenkHelper::OpenOne(xrayFrames, -1); }

}  // namespace kestrow::XrayBaggage
