/*
 * Fills in and times the popup of a won tier, which shows its card for two seconds and then
 * switches its own node off.
 */
#include "liveops/league/reward_popup.h"

#include "core/localization/localizator.h"
#include "engine/ui/label.h"

namespace kestrow::league {
namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void RewardPopup::Init(int goldAmount, int localID, Sprite iconSprite) {
  goldTxt->SetText(std::to_string(goldAmount));
  rankTxt->SetText(Localizator::Localize(localID));
  rankImg->sprite = std::move(iconSprite);
}

void RewardPopup::HoldBack(float seconds) {
  if (!IsRunning()) return;
  // Drops the switch-off that Announce has pending, which could otherwise end the popup before its
  // delayed start.
  StopAllRoutines();
  card->SetActive(false);
  After(seconds, [this] { Announce(); });
}

void RewardPopup::Announce() {
  card->SetActive(true);
  After(kShownSeconds, [this] { GetNode().SetActive(false); });
}

}  // namespace kestrow::league
