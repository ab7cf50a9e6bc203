/*
 * Counts a level's decision clicks and holds one of them back behind an ad.
 */
#include "minigames/common/in_level_ad.h"

#include "services/ads/ad_manager.h"

namespace kestrow {

bool InLevelAdGate::Decide(Action decision, const Action& whileWaiting) {
  // Compared before it is raised: with `adBefore_` at 1, the first click sees 0 and runs, the
  // second sees 1 and asks.
  if (count_++ != adBefore_) {
    if (decision) decision();
    return false;
  }
  if (whileWaiting) whileWaiting();
  Ask(std::move(decision));
  return true;
}

void InLevelAdGate::Skip(const Action& decision) const {
  if (decision) decision();
}

void InLevelAdGate::Ask(Action then) { AdManager::ShowIntersititial({.inLevelAds = true}, std::move(then)); }

}  // namespace kestrow
