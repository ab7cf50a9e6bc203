/*
 * Flies a reward to its counter, driven by the node's activation: `OnEnable` starts the flight,
 * `Arrive` fires the event and pulses the target, and `Finish` hides the node, ready for the next
 * run.
 */
#include "shell/home/ufo_item.h"

#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace kestrow {

void UFOItem::FlyFrom(const Node& start, int amount) {
  // Hidden first so that activating it below is a real change and runs `OnEnable`, even in
  // mid-flight.
  GetNode().SetActive(false).SetPosition(start.Position());
  // Read back after the move, which turns the start's position into the anchored one that
  // `OnEnable` restores.
  showPos = RectOf(*this).AnchoredPosition();
  rewardAmount = amount;
  GetNode().SetActive(true);
}

void UFOItem::OnEnable() {
  RectOf(*this).SetAnchoredPosition(showPos);
  rewardTxt->SetText(fmt::format("+{}", rewardAmount));
  content->SetActive(true);
  itemTwn_.Kill();
  // A pulse left from the last run would call `Finish` and hide the flyer during its new flight.
  endPointTwn_.Kill();
  itemTwn_ = tween::Move(GetNode(), endPointParticle->Position(), speed)
                 .SetDelay(0.25f)
                 .SetEase(Ease::InBack)
                 .OnComplete([this] { Arrive(); });
}

void UFOItem::Arrive() {
  content->SetActive(false);
  endPointParticle->SetActive(true);
  onEndAction.Fire();
  if (hedefAnimator) hedefAnimator->SetEnabled(false);
  endPointScaleObj->SetLocalScale({0.8f, 0.8f, 0});
  SoundManager::Play(WhichSound::IslandGiveDia);
  endPointTwn_ =
      tween::Scale(*endPointScaleObj, 1, 0.5f).SetEase(Ease::OutElastic).SetOwner(*this).OnComplete([this] {
        Finish();
      });
}

void UFOItem::Finish() {
  if (hedefAnimator) hedefAnimator->SetEnabled(true);
  endPointParticle->SetActive(false);
  GetNode().SetActive(false);
}

}  // namespace kestrow
