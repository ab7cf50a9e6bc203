/*
 * Runs the spray as a hold. A press starts the drag and the mist and pauses the knife, each held
 * frame after it adds to `hitCount_`, and a release gives the knife its timer back. Reaching
 * `hitAim` ends the fight from within a held frame, without waiting for the release.
 */
#include "minigames/common/arrest/pepper_gas_manager.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "minigames/common/arrest/resister_hit_manager.h"

namespace kestrow {

void PepperGasManager::Init(Animator& suspect) {
  hitCount_ = 0;
  settings.sprayTra->SetActive(true);
  settings.sprayEffect->GetNode().SetActive(false);
  StartFight(suspect);
}

void PepperGasManager::OnUpdate() {
  if (!ReadsInput()) return;
  if (Pointer::WentDown()) {
    TouchDown();
  } else if (isDown_ && Pointer::IsHeld()) {
    Spray();
  }
  // `Spray` may have just ended the fight and cleared both flags; without them a release in that
  // same frame would reach `ResumeCounter` and set the knife swinging again.
  if (initialized_ && isDown_ && Pointer::WentUp()) TouchUp();
}

void PepperGasManager::TouchDown() {
  BeginDrag(*settings.sprayTra, settings.box, AxesOf(settings.hitCoordinate));
  if (parts.tutorial) parts.tutorial->SetActive(false);
  isDown_ = true;
  settings.sprayEffect->GetNode().SetActive(true);
  settings.sprayEffect->Play();
  Suspect().Play("bibergazi");
  Resister().PauseCounter();
}

void PepperGasManager::Spray() {
  Drag();
  // At a step of 0.02 an aim of 3 takes about 150 held frames.
  hitCount_ += Time::PhysicsStep();
  Helper::VibrateSeries(VibrationType::Medium, 0.5f);
  SoundManager::PlayRandomSeries(WhichSound::Spray, 0.6f);
  if (hitCount_ >= settings.hitAim) Subdued();
}

void PepperGasManager::TouchUp() {
  isDown_ = false;
  Suspect().Play("sersem");
  settings.sprayEffect->GetNode().SetActive(false);
  Resister().ResumeCounter();
}

void PepperGasManager::Subdued() {
  Resister().StopCounter();
  SoundManager::PlayRandom(WhichSound::Ugh);
  initialized_ = false;
  isDown_ = false;
  settings.sprayEffect->GetNode().SetActive(false);
  settings.sprayTra->SetActive(false);
  StandDown(true);
  FinishArrest();
}

}  // namespace kestrow
