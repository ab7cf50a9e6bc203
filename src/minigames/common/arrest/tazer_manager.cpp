/*
 * Turns a press, a drag and a release into one shot. `Init` puts the hidden crackle on the suspect
 * and shows the reticle; the release ends the fight at once and starts two delays in turn, 3 s
 * until the arrest goes on and 1 s more until the crackle and its sound stop. `afterShock_` holds
 * whichever of the two is pending.
 */
#include "minigames/common/arrest/tazer_manager.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "minigames/common/arrest/resister_hit_manager.h"

namespace kestrow {
namespace {

constexpr float kShockSeconds = 3;
constexpr float kCrackleLingers = 1;
/// Round the suspect's middle.
constexpr float kCrackleHeight = 0.95f;
/// The reticle crosses its box for this much sideways drag, and for 200 units upwards.
constexpr float kAcross = 600, kUpwards = 200;
/// The reticle's face while a release would not be seen.
constexpr float kWaitingAlpha = 0.35f;

}  // namespace

void TazerManager::Init(Animator& suspect) {
  // A delay left from an earlier shot would otherwise stand the new fight down or hide its
  // crackle.
  afterShock_.Cancel();
  settings.hitEffect->GetNode().SetActive(false).SetPosition(suspect.GetNode().Position() +
                                                             kUp * kCrackleHeight);
  settings.aimObj->SetActive(true);
  StartFight(suspect);
}

void TazerManager::OnUpdate() {
  // Comes before the input check so that the reticle still updates in frames whose input is not
  // read.
  ShowWhetherReady();
  if (!ReadsInput()) return;
  if (Pointer::WentDown()) {
    // The box is in anchored units; the drag moves the reticle's local position.
    const Vec2 anchor = Vec2(settings.aimObj->LocalPosition()) - RectOf(*settings.aimObj).AnchoredPosition();
    // With a local position of (10, 300) and an anchored one of (0, 100), the box shifts by (10,
    // 200).
    BeginDrag(*settings.aimObj, settings.box.Shifted(anchor), DragMovement::MovementType::XY,
              {kAcross, kUpwards});
    if (parts.tutorial) parts.tutorial->SetActive(false);
    isDown_ = true;
  } else if (isDown_ && Pointer::IsHeld()) {
    Drag();
  }
  // A release in a frame that returned above is lost: `isDown_` stays set, and the shot waits for
  // the next release that is seen.
  if (isDown_ && Pointer::WentUp()) Fire();
}

void TazerManager::ShowWhetherReady() {
  const bool waiting = initialized_ && !hitReady_;
  for (const Handle<Graphic>& part : settings.aimFace) {
    part->color = kWhite.WithAlpha(waiting ? kWaitingAlpha : 1);
    part->greyscale = waiting ? 1 : 0;
  }
  if (!settings.aimRefill) return;
  settings.aimRefill->GetNode().Parent()->SetActive(waiting);
  settings.aimRefill->fillAmount = InputBack();
}

void TazerManager::Fire() {
  isDown_ = false;
  Resister().StopCounter();
  SoundManager::PlayRandom(WhichSound::Ugh);
  initialized_ = false;
  settings.aimObj->SetActive(false);
  Suspect().Play("elektrik");
  settings.hitEffect->GetNode().SetActive(true);
  settings.hitEffect->Play();
  Helper::VibrateSeries(VibrationType::Medium, 0.3f);
  SoundManager::Play(WhichSound::Taser);
  afterShock_ = Delay(kShockSeconds, [self = Handle(this)] {
    if (self) self->AfterShock();
  });
}

void TazerManager::AfterShock() {
  // Takes over `afterShock_`, whose own delay has just run out, so that `Init` can cancel this one
  // too.
  afterShock_ = Delay(kCrackleLingers, [effect = settings.hitEffect] {
    if (effect) effect->GetNode().SetActive(false);
    SoundManager::Stop(WhichSound::Taser);
  });
  StandDown(settings.facesAheadWhenSubdued);
  FinishArrest();
}

}  // namespace kestrow
