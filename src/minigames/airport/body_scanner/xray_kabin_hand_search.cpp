/*
 * Brings the hands from the camera to the passenger, hands them over to the finger, and reports
 * each place searched to the men's manager.
 */
#include "minigames/airport/body_scanner/xray_kabin_hand_search.h"

#include "core/util/sound/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"

namespace kestrow::HandSearch {
namespace {

constexpr float kComeSeconds = 0.5f;

}  // namespace

void XrayKabinHandSearch::StartHand(Vec3 camStartLocalPosition, Vec3 comingFrom) {
  Node& hands = *settings.dragMovementData.dragObject;
  // The start is a point of the world, while the tween ends in the parent's space.
  hands.SetActive(true).SetPosition(comingFrom);
  tween::MoveLocal(hands, camStartLocalPosition, kComeSeconds).OnComplete([this] {
    Resetter();
    SetHandsActiveness(false);
    SetHandsActiveness(true);
    BeginDrag();
  });
}

// The place rested on is the one searched, whichever the finger came on.
void XrayKabinHandSearch::Filled(Collider& staying, Collider& /*entered*/) {
  // Hidden so that it isn't found twice: the manager counts calls, and a repeat would end the
  // search early.
  staying.GetNode().SetActive(false);
  SoundManager::Play(WhichSound::FindItem);
  const auto& place = staying.GetNode().Require<XrayKabin::XrayKabinCollider>();
  // With two items the first find returns true (1 < 2) and the second false, which ends the
  // search.
  if (!menManager->OnRayTriggerEnter(place.GetItem(), place.ItemPos(), GetNode().Position())) EndSearch();
}

}  // namespace kestrow::HandSearch
