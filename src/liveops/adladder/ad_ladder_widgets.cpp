/*
 * Draws what the ladder pays: icons with counts, the bubble that lists a chest, the chips that
 * rise from a claimed card and the balance strip. The bubble and the chips are filled from reward
 * components handed to them, while the strip reads the saved balances itself whenever it is
 * enabled or a claim is paid.
 */
#include "liveops/adladder/ad_ladder_widgets.h"

#include "core/persistence/data_model.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/adladder/ad_ladder_icons.h"

namespace kestrow {
namespace {

int BalanceOf(AdLadderRewardKind kind) {
  if (kind == AdLadderRewardKind::Coin) return DataModel::GoldCount;
  // Whatever is neither coins nor gems reads as tickets, so a slot should have one of those three
  // kinds.
  return kind == AdLadderRewardKind::Gem ? DataModel::DiamondCount : DataModel::OwnedSkipItCount;
}

}  // namespace

void AdLadderRewardIcon::SetRewardIcon(const AdLadderComponent& component) const {
  rewardIcon->sprite = AdLadderSprite(component);
  countText->SetText(std::to_string(component.amount));
}

Vec2 AdLadderIconPlace(int index, int count, Vec2 spacing) {
  // With 5 icons there are 3 rows. Index 0 gets (-0.5, 1) and index 4, alone in the last row, gets
  // (0, -1), both times the spacing, so the block is centred on the origin.
  const int rows = (count + 1) / 2, row = index / 2;
  const bool isAlone = index == count - 1 && count % 2 == 1;
  return spacing * Vec2(isAlone ? 0 : index % 2 - 0.5f, (rows - 1) / 2.0f - row);
}

void AdLadderRewardBubble::Show(const AdLadderRewardDefinition& step, float showDuration) {
  const std::vector<AdLadderComponent> components = step.Components();
  const int count = std::min(components.size(), rewardIcons.size());
  for (int i = 0; i < std::ssize(rewardIcons); ++i) {
    rewardIcons[i].node->SetActive(i < count);
    if (i >= count) continue;
    rewardIcons[i].SetRewardIcon(components[i]);
    RectOf(*rewardIcons[i].node).SetAnchoredPosition(AdLadderIconPlace(i, count, spacing));
  }
  GetNode().SetActive(true);
  contentRect->SetAnchoredPosition({0, hiddenY});
  SlideTo(0).SetEase(Ease::OutCubic);
  isShown_ = true;
  // The timer has to be started after SlideTo, which stops all running routines and would cancel
  // it.
  After(showDuration, [this] { Hide(); });
}

void AdLadderRewardBubble::Hide() {
  // Cleared before the slide, so that OnDisable does nothing when the finished slide turns the
  // node off.
  isShown_ = false;
  SlideTo(hiddenY).SetEase(Ease::InCubic).OnComplete([this] { GetNode().SetActive(false); });
}

Tween AdLadderRewardBubble::SlideTo(float y) {
  StopAllRoutines();
  tween::Kill(contentRect->GetNode());
  return tween::MoveAnchored(*contentRect, Axis::Y, y, 0.3f);
}

// Its timer ends with the panel, so it must not be there when that opens again.
void AdLadderRewardBubble::OnDisable() {
  if (std::exchange(isShown_, false)) GetNode().SetActive(false);
}

void ClaimedRewardDisplayElement::Setup(const AdLadderComponent& component) {
  icon.SetRewardIcon(component);
  contentCanvasGroup->alpha = 0.8f;
  // The pop takes 0.4 s, the rise and the fade run together for 0.9 s, and the chip is destroyed
  // after another 0.6 s, at 1.9 s.
  Sequence(*this)
      .Append(tween::PunchScale(*icon.node, Vec3(0.4f), 0.4f, {.vibrato = 8, .elasticity = 0.5f}))
      .Append(tween::MoveLocal(*icon.node, Axis::Y, 25, 0.9f).SetRelative())
      .Join(tween::Fade(*contentCanvasGroup, 0, 0.9f).SetEase(Ease::InQuad))
      .AppendInterval(0.6f)
      .OnComplete([this] { GetNode().Destroy(); });
}

void AdLadderResourceDisplay::OnCreate() {
  service->OnRewardClaimed.Add(*this, [this] { Refresh(IsRunning()); });
}

void AdLadderResourceDisplay::Refresh(bool animate) {
  for (Slot& slot : slots) {
    const int amount = BalanceOf(slot.kind);
    // The exchange stands first so that the shown amount is updated on every path. Going from 100
    // to 150 counts up if animation is wanted; falling from 150 to 120 is shown at once.
    if (std::exchange(slot.shown, amount) >= amount || !animate) {
      slot.pill.number->Show(amount);
      continue;
    }
    slot.pill.number->CountTo(amount, 0.35f).SetEase(Ease::OutCubic);
    // Back to full size first, so that a pulse cut short by the next claim leaves no lasting
    // change of scale.
    Node& target = slot.pill.node->SetLocalScale(1);
    tween::Kill(target);
    tween::PunchScale(target, Vec3(0.2f), 0.25f, {.vibrato = 6, .elasticity = 0.5f});
  }
}

}  // namespace kestrow
