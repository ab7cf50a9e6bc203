/*
 * Turns the puzzle's events into sounds, gestures and effects, and only changes how things look.
 * Take-offs get a wave, the last one a cheer; a jam gets a startle and a shaken camera.
 */
#include "minigames/airport/plane_jam/staging/gate_officer.h"

#include "art/clips/acting.h"
#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"

namespace kestrow::PlaneJam {

void GateOfficer::OnPlaneLeaving(int planesToCome) {
  PlayEffect(GetNode(), Effect::Dust, manager->GetLevel().settings.CurrentPlaneTransform->Position(), 2.2f);
  SoundManager::Play(WhichSound::Woosh);
  SoundManager::Play(planesToCome > 0 ? WhichSound::StadiumCorrect : WhichSound::MaleWoho);
  Perform(*figure, planesToCome > 0 ? "Wave" : "Cheer");
}

void GateOfficer::OnJammed() {
  Perform(*figure, "Startle");
  SoundManager::Play(WhichSound::Beep);
  ShakeCamera(*manager->settings.Cam, 0.3f);
}

void GateOfficer::OnEnded(bool isWin) {
  if (isWin) return;
  Perform(*figure, "Facepalm");
  SoundManager::Play(WhichSound::MaleNo);
  for (const Handle<StickMan>& man : manager->GetLevel().settings.moveController->menList()) {
    man->settings.mesh->outline.shown = false;
    // Seated men keep their pose. Those already off the floor turn angry and the rest sad, and
    // both states lie outside the rules' own, which PassengerFace reads as cross.
    if (!man->inPlane()) man->Play(man->isGone() ? "Angry" : "SadIdle");
  }
}

}  // namespace kestrow::PlaneJam
