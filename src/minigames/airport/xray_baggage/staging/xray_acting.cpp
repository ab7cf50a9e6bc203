/*
 * Adds sound, speech, faces and effects to the belt's steps by listening to BandController. A step
 * runs from StartScan through Plead to BringOfficer, and on to WalkOff if the passenger is let go.
 * In an arrest the officer's clips call back at their own marks, so bursts, dust and cries land
 * with the blows. It reads durations and places from the belt's settings, so both keep the same
 * time.
 */
#include "minigames/airport/xray_baggage/staging/xray_acting.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "art/ui/kit.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/xray_baggage/band_controller.h"
#include "minigames/airport/xray_baggage/xray_level_manager.h"

namespace kestrow::XrayBaggage {
namespace {

// A take-down's clip can carry the body away from its node, so the hips tell where it lies and the
// node how high the floor is.
Vec3 FloorUnder(const Figure& figure) {
  const Vec3 hips = figure.BoneNode(Bone::Hips).Position();
  return {hips.x, figure.GetNode().Position().y, hips.z};
}

}  // namespace

void XrayActing::OnStart() {
  band->scanStarted.Add(*this, &XrayActing::StartScan);
  band->scanFinished.Add(*this, &XrayActing::Plead);
  band->decided.Add(*this, &XrayActing::BringOfficer);
  band->walkingOff.Add(*this, &XrayActing::WalkOff);

  Animator& clips = officer->BodyAnimator();
  clips.On("HitHead", *this, [this] { BurstAt(Bone::Head); });
  clips.On("HitBody", *this, [this] { BurstAt(Bone::Spine); });
  clips.On("Leap", [] { SoundManager::Play(WhichSound::Woosh); });
  clips.On("Click", [] { SoundManager::Play(WhichSound::Kelepce); });
  clips.On("Land", *this, [this] {
    PlayEffect(GetNode(), Effect::Dust, FloorUnder(Passenger()));
    SoundManager::Play(Passenger().GetOutfit().female ? WhichSound::FemaleHit : WhichSound::MaleHit);
  });
}

// Looked up at each use, because the belt's current passenger changes from step to step.
Figure& XrayActing::Passenger() const { return band->CurrentCharacter().GetNode().Require<Figure>(); }

void XrayActing::StartScan() {
  kit::PopIn(*monitor).SetDelay(0.3f);
  RunBelt(band->settings.bandPosses.entry, band->settings.bandPosses.scanner,
          band->settings.moveXrayDuration);
}

void XrayActing::Plead() {
  const XrayCharacters& passenger = level->CurrentCharacter();
  Perform(Passenger(), passenger.isGuilty ? "NervousIdle" : "Talk");
  SoundManager::Play(passenger.isGuilty ? WhichSound::FindItem : WhichSound::Beep);
  SoundManager::PlayRandom(WhichSound::Talk);
  tween::PunchScale(*monitor, Vec3(0.04f), 0.25f);
  kit::Text(passenger.line).ShowOn(*bubble.label);
  bubble.node->SetActive(true);
  // The hint is for a level's first passenger alone.
  hint->SetActive(level->GetCurrentStep() == 0);
}

void XrayActing::BringOfficer() {
  bubble.node->SetActive(false);
  hint->SetActive(false);
  After(0.25f, [this] { kit::PopOut(*monitor); });
  RunBelt(band->settings.bandPosses.scanner, band->settings.bandPosses.exit, band->settings.exitXrayDuration);
  PlayEffect(GetNode(), Effect::Poof, officer->GetNode().Position() + kUp * 0.7f, 0.8f);
}

void XrayActing::WalkOff() {
  // The same distance and time as the tween in LetGo, so that the feet match the ground: 6.8 units
  // in 0.85 s would be 8 a second. Change both together.
  Stride(Passenger(), "Run",
         Distance(band->settings.charLineEnd, band->settings.charLineExit) /
             (band->settings.charMoveDuration / 2));
  Passenger().GetFace().Show(level->CurrentCharacter().isGuilty ? Expression::Laugh : Expression::Smile);
  Perform(*officer, "Salute");
}

// Runs at the average speed of the bag's leg: 3 units in 1.2 s give 2.5 a second. The delayed stop
// knows nothing of later runs, so one has to end before the next starts, or it halts that one
// early. The time must be above 0.
void XrayActing::RunBelt(Vec3 from, Vec3 to, float seconds) {
  belt->speed = Distance(from, to) / seconds;
  After(seconds, [this] { belt->speed = 0; });
}

void XrayActing::BurstAt(Bone bone) {
  // The offset is in the bone's own space, so it stays beside the head or chest however the body
  // is bent.
  PlayEffect(GetNode(), Effect::HitStars, Passenger().BoneNode(bone).ToWorld({0, 0.15f, 0.1f}));
}

}  // namespace kestrow::XrayBaggage
