/*
 * Polls BoostManager on every update and switches each boost's nodes to match, so the strip keeps
 * no state beyond the last second drawn.
 */
#include "liveops/boosts/boost_hud.h"

#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "liveops/boosts/boost_manager.h"

namespace kestrow {
namespace {

void ShowTimeLeft(BoostHud::Item& item) {
  const int seconds = BoostManager::Remaining(item.type).WholeSeconds();
  // The text is set only when the second changes; the initial -1 lets even 0 be drawn. 75 seconds
  // gives 01:15.
  if (std::exchange(item.lastShownSecond, seconds) == seconds) return;
  item.timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace

void BoostHud::OnOfferClicked(BoostType type) { BoostManager::RequestBoostOffer(type); }

void BoostHud::OnUpdate() {
  for (Item& item : items) {
    const bool active = BoostManager::IsBoostActive(item.type);
    const bool offer = BoostManager::IsOfferVisible(item.type);
    item.timer->SetActive(active);
    item.offerButton->SetActive(offer);
    item.node->SetActive(active || offer);
    if (active) ShowTimeLeft(item);
  }
}

}  // namespace kestrow
