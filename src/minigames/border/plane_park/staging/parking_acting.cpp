/*
 * Adds the show to the parking: colours, stars, camera shakes, sounds and the marshal's turn. It
 * decides nothing about the play, but listens to the plane's events for areas, bumps and crashes
 * and to the level's for the end. The one thing it watches each frame is the goal line, to know
 * when the small reminder should stand in for it.
 */
#include "minigames/border/plane_park/staging/parking_acting.h"

#include "art/clips/acting.h"
#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "art/effects/ui_effects.h"
#include "art/model/palette.h"
#include "art/people/figure.h"
#include "art/ui/motion.h"
#include "core/localization/localizator.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace kestrow::PlanePark {
namespace {

constexpr int kTextHitPerson = 25003;
constexpr int kTextTooManyBumps = 25004;
constexpr Color kPadWaiting = palette::kYellow;
constexpr Color kPadTouched = palette::kGreen;
/// Where a bump's stars fly, ahead of the plane's middle.
constexpr float kNoseReach = 3.2f;
constexpr Color kSpentShield{1, 1, 1, 0.25f};
constexpr float kTurnSeconds = 0.45f;

}  // namespace

void ParkingActing::OnStart() {
  // The pads of all layouts are painted, not just those of the layout on show.
  for (const StandPads& layout : pads) {
    for (const Handle<MeshRenderer>& pad : layout) pad->Slot(0).color = kPadWaiting;
  }
  plane->areaTouched.Add(*this, &ParkingActing::LightPad);
  plane->bumped.Add(*this, &ParkingActing::Bumped);
  plane->crashed.Add(*this, &ParkingActing::Crashed);
  level->Ended().Add(*this, &ParkingActing::Ended);
}

void ParkingActing::OnUpdate() {
  Node& reminder = *goalReminder;
  // The reminder shows from when the goal line is hidden until the play ends.
  const bool wanted = !ended_ && !goal->IsActiveSelf();
  if (reminder.IsActiveSelf() != wanted) reminder.SetActive(wanted);
}

// Needs an entry in `pads` for each layout. The index follows the saved counter, which a win moves
// on; the plane reports a touched area before it checks for the win, so the last pad is still
// looked up in the layout being played.
const StandPads& ParkingActing::Pads() const { return pads.at(level->LayoutIndex()); }

void ParkingActing::LightPad(int area) {
  MeshRenderer& pad = *Pads().at(area);
  pad.Slot(0).color = kPadTouched;
  kit::Bump(pad.GetNode());
  PlayEffect(GetNode(), Effect::Sparkle, pad.GetNode().Position() + kUp * 0.3f);
  SoundManager::Play(WhichSound::StadiumCorrect);
}

void ParkingActing::Bumped(int bumps) {
  const Node& nose = plane->GetNode();
  PlayEffect(GetNode(), Effect::HitStars, nose.Position() + nose.Forward() * kNoseReach + kUp * 1.5f);
  ShakeCamera(*camera, 1.2f);
  SoundManager::Play(WhichSound::CarCrash2);
  // Bumps count from 1 and marks from 0, so the first bump fades mark 0. A bump beyond the last
  // mark still has its stars, shake and sound.
  if (bumps > 0 && bumps <= std::ssize(bumpMarks)) {
    Node& mark = *bumpMarks[bumps - 1];
    for (Image* image : mark.FindAll<Image>(Among::All)) image->color = kSpentShield;
    kit::Refuse(mark);
  }
}

void ParkingActing::Crashed(bool person, Node& touched) {
  ShakeCamera(*camera, 2.5f, 0.5f);
  lossReason->SetText(Localizator::Localize(person ? kTextHitPerson : kTextTooManyBumps));
  if (!person) {
    SoundManager::Play(WhichSound::CarCrash);
    return;
  }
  SoundManager::PlayRandom(WhichSound::MaleScreamR);
  // The search goes upwards because the touched node may lie below the figure. Without a figure
  // nobody falls, but the stars still fly.
  if (Figure* victim = touched.FindUpwards<Figure>()) Perform(*victim, "FallBack");
  PlayEffect(GetNode(), Effect::HitStars, touched.Position() + kUp * 1.6f);
}

// The marshal has had their back to the camera; they turn round to cheer or to despair at the player.
// The shields' row goes with the play, as the goal line does: the ribbon or the radio's bubble comes over it.
void ParkingActing::Ended(bool won) {
  ended_ = true;
  // The marks share a parent, so hiding the first one's parent hides the row.
  if (!bumpMarks.empty()) bumpMarks.front()->Parent()->SetActive(false);
  tween::RotateLocal(*marshal, {0, 180, 0}, kTurnSeconds).SetEase(Ease::OutBack);
  // A loss has its sounds and stars from `Crashed`.
  if (!won) return;
  PlayUiEffect(*hud, UiEffect::Confetti);
  SoundManager::Play(WhichSound::Success2);
}

}  // namespace kestrow::PlanePark
