/*
 * Runs the ladder's panel: it lays the cards on their slots and plays the move up the path after a
 * claim. The service's OnRewardClaimed starts the chain animation, which recycles the head card,
 * slides the others one slot forward and ends in FinishChain, where the cards are set up for their
 * new places. A configuration change skips the animation and lays everything out afresh. The close
 * buttons are off from the start of a claim until the chain has finished.
 */
#include "liveops/adladder/ad_ladder_ui_controller.h"

#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

constexpr float kClaimDuration = 0.3f;
constexpr float kClaimScalePunch = 1.2f;
constexpr float kMoveDuration = 0.5f;
// Half a move, 0.25 s, so each card sets off when the one ahead of it is halfway.
constexpr float kStagger = kMoveDuration / 2;

}  // namespace

void AdLadderUIController::OnCreate() {
  service->OnRewardClaimed.Add(*this, &AdLadderUIController::AnimateChain);
  service->OnConfigUpdated.Add(*this, &AdLadderUIController::RefreshUI);
  // Every card is subscribed, not just the active ones, because RefreshUI can change how many are
  // in use.
  for (const auto& card : sceneRewardItems) {
    card->claimStarted.Add(*this, [this] { SetCloseButtonsInteractable(false); });
  }
}

void AdLadderUIController::Show() {
  GetNode().SetActive(true);
  // A claim that was cut off by a popup is still on its way, and its chain animation will follow.
  const bool isClaiming = !activeItems_.empty() && activeItems_.front()->IsClaiming();
  if (!isClaiming) RefreshUI();
  SetCloseButtonsInteractable(!isClaiming);
  // A closing swing may still be running; left alive, it would pull the scale back to 0 and then
  // deactivate the panel.
  swing_.Kill();
  swing_ = tween::Scale(container->SetLocalScale(0), 1, 0.3f).SetEase(Ease::OutBack);
}

void AdLadderUIController::Hide() {
  swing_.Kill();
  swing_ = tween::Scale(*container, 0, 0.2f).SetEase(Ease::InBack).OnComplete([this] {
    GetNode().SetActive(false);
  });
}

void AdLadderUIController::OnDisable() {
  chain_.Kill();
  swing_.Kill();
}

void AdLadderUIController::RefreshUI() {
  // A card needs a slot, so the shorter list sets the limit. With 6 of each, a displayCount of 8
  // gives 6 cards and a negative one gives none.
  const int most = static_cast<int>(std::min(sceneRewardItems.size(), pathSlots.size()));
  const int count = std::clamp(service->Config().displayCount, 0, most);
  activeItems_.assign(sceneRewardItems.begin(), sceneRewardItems.begin() + count);
  for (int i = 0; i < std::ssize(sceneRewardItems); ++i) sceneRewardItems[i]->GetNode().SetActive(i < count);
  PlaceCards();
}

void AdLadderUIController::PlaceCards() {
  for (int i = 0; i < std::ssize(activeItems_); ++i) {
    AdLadderRewardItem& card = *activeItems_[i];
    card.Setup(i);
    card.GetNode().SetLocalScale(1).SetLocalPosition(pathSlots[i]);
    card.UpdateClaimState(i == 0);
  }
}

void AdLadderUIController::SetCloseButtonsInteractable(bool interactable) {
  for (const auto& button : closeButtons) button->interactable = interactable;
}

void AdLadderUIController::AnimateChain() {
  chain_.Kill();
  // A hidden panel plays nothing; the next Show lays the cards out from the service's current
  // index.
  if (!IsRunning() || activeItems_.empty()) return;
  SetCloseButtonsInteractable(false);
  const Sequence chain(*this);
  RecycleHead(chain);
  for (int position = 1; position < std::ssize(activeItems_); ++position) MoveUp(chain, position);
  chain_ = chain.OnComplete([this] { FinishChain(); });
}

/// The claimed card shrinks away, and comes back at the far end with the step that has come into view.
void AdLadderUIController::RecycleHead(const Sequence& chain) {
  const int last = static_cast<int>(activeItems_.size()) - 1;
  AdLadderRewardItem& head = *activeItems_.front();
  Node& node = head.GetNode();
  // The shrinking takes 0.3 s, and the callback swaps the step and the slot while the scale is 0,
  // so the jump is not seen. With 6 cards the head grows back from 0.3 + 0.25 * 5 = 1.55 s, when
  // the last card is halfway out of that slot.
  chain.Append(tween::Scale(node, kClaimScalePunch, kClaimDuration / 2))
      .Append(tween::Scale(node, 0, kClaimDuration / 2).SetEase(Ease::InBack))
      .AppendCallback([this, &head, last] {
        head.Setup(last);
        head.UpdateClaimState(false);
        head.GetNode().SetLocalPosition(pathSlots[last]);
      })
      .Insert(kClaimDuration + kStagger * last, tween::Scale(node, 1, kMoveDuration).SetEase(Ease::OutBack));
}

void AdLadderUIController::MoveUp(const Sequence& chain, int position) {
  AdLadderRewardItem& card = *activeItems_[position];
  // Position 1 starts at 0.3 s, once the head has gone, and position 2 at 0.55 s.
  const float start = kClaimDuration + kStagger * (position - 1);
  chain.Insert(start, tween::MoveLocal(card.GetNode(), pathSlots[position - 1], kMoveDuration))
      .InsertCallback(start, [this] { service->Play(&AdLadderSoundConfig::itemSlide); });
  if (position > 1) return;
  // It looks claimable on arrival, but takes no claim until it is set up as the head.
  chain.InsertCallback(start + kMoveDuration, [&card] { card.UpdateClaimState(true); })
      .Insert(start + kMoveDuration,
              tween::PunchScale(card.GetNode(), Vec3(0.15f), 0.3f, {.vibrato = 8, .elasticity = 0.5f}));
}

void AdLadderUIController::FinishChain() {
  // Cards A, B, C become B, C, A, which matches where the animation left them. PlaceCards then
  // gives each card its new display index, and B can take a claim.
  std::ranges::rotate(activeItems_, activeItems_.begin() + 1);
  PlaceCards();
  SetCloseButtonsInteractable(true);
}

}  // namespace kestrow
