/*
 * Fills the popup from a reward and its icon, and tells listeners when it is closed.
 */
#include "liveops/wheel/spinner_reward_popup.h"

#include "core/localization/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow {
namespace {

constexpr int kTextFirstRewardName = 13210;  ///< By reward type.

}  // namespace

void LuckySpinnerRewardPopup::Show(const SpinnerReward& reward, const LuckySpinnerData& data) {
  icon->sprite = data.GetIcon(reward.type);
  amountText->SetText(reward.AmountText("+"));
  // A missing icon marks an unknown type, whose text id would lie outside the names. Spray, type
  // 4, gets 13214.
  const bool isKnown = static_cast<bool>(icon->sprite);
  if (isKnown) BindText(*nameText, kTextFirstRewardName + static_cast<int>(reward.type));
  nameText->GetNode().SetActive(isKnown);
  slot->SetActive(reward.amount > 0);
  panel->SetActive(true);
}

void LuckySpinnerRewardPopup::Close() {
  // Hidden first, so a listener may show the popup again.
  Hide();
  OnClosed.Fire();
}

void LuckySpinnerRewardPopup::Hide() { panel->SetActive(false); }

}  // namespace kestrow
