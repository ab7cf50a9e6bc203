/*
 * Acts out the puzzle's events through faces, poses and props. Hub events and the arrived and
 * refused handlers start single reactions, while OnLateUpdate works out the flag, the lean, the
 * spotlight and the face anew from the animator's state and the passenger's own. The officer
 * reacts to hub events alone.
 */
#include "minigames/airport/seat_jam/staging/jam_acting.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "art/ui/motion.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "minigames/airport/seat_jam/jam_events.h"
#include "minigames/airport/seat_jam/staging/jam_lean.h"

namespace kestrow::AirportJam {

void PassengerActing::OnEnable() {
  Hub::OnSucces.Add(*this, &PassengerActing::Rejoice);
  Hub::OnFail.Add(*this, &PassengerActing::Complain);
  // The face is taken to be Natural at the start, so the first late update shows a mood only if it
  // differs.
  shown_ = Expression::Natural;
  kit::PopIn(*lean);
  kit::PopIn(*ticket);
}

void PassengerActing::OnDisable() { Hub::Leave(*this); }

// The ticket bumps at any stop, but only the passenger's own seat earns the sparkle.
void PassengerActing::OnArrived() {
  kit::Bump(*ticket);
  if (passenger->IsCorrect())
    PlayEffect(GetNode(), Effect::Sparkle, passenger->GetPosition() + kUp * 7.0f, 1.5f);
}

void PassengerActing::OnRefused() { kit::Refuse(*ticket); }

// Not all in step.
void PassengerActing::Rejoice() {
  // A figure with a phase of 0.5 starts 0.1 seconds late.
  After(0.2f * figure->Phase(), [this] { passenger->settings.reactions->Commit(state::kFlag); });
}

void PassengerActing::Complain() {
  // Those in their own seats keep their pose when the mission is lost; the rest sulk if they can
  // sit, and otherwise stand angry.
  if (!passenger->IsCorrect())
    passenger->settings.reactions->Commit(passenger->settings.reactions->CanSit() ? kSulkState : "Angry");
}

void PassengerActing::OnLateUpdate() {
  const std::string_view now = figure->BodyAnimator().CurrentState();
  flag->SetActive(now == state::kFlag);
  KeepClearOfChairs(now);
  ShowSelection(passenger->IsSelected());
  // The exchange stores the new mood and returns the old one, so the face is touched only when the
  // two differ.
  if (const Expression mood = Mood(now); std::exchange(shown_, mood) != mood) figure->GetFace().Show(mood);
}

void PassengerActing::ShowSelection(bool isSelected) {
  // Called every frame, so it leaves early unless the selection changed; otherwise the bumps would
  // start again each time.
  if (spotlight->IsActiveSelf() == isSelected) return;
  spotlight->SetActive(isSelected);
  if (!isSelected) return;
  kit::Bump(*lean);
  kit::Bump(*ticket);
}

// Whoever is on their feet comes nearer to the camera, and so passes in front of the chairs, not through
// them.
void PassengerActing::KeepClearOfChairs(std::string_view animatorState) {
  const bool isSeated =
      animatorState == state::kSit || animatorState == state::kFlag || animatorState == kSulkState;
  // A seated figure rests at height 1.5 and z -0.66, a standing one at 2.7 and -0.8. At 14 units a
  // second the change takes about 0.09 seconds.
  const Vec3 place = Leaning(0, kFootZ).position + (isSeated ? Vec3() : Vec3(0, 1.2f, -0.14f));
  lean->SetLocalPosition(MoveTowards(lean->LocalPosition(), place, 14 * Time::Delta()));
}

Expression PassengerActing::Mood(std::string_view animatorState) const {
  // The order matters: the flag outranks everything, and a walker looks Natural even while still
  // selected.
  if (animatorState == state::kFlag) return Expression::Laugh;
  if (passenger->IsMoving()) return Expression::Natural;
  if (passenger->IsSelected()) return Expression::Shock;
  return passenger->IsCorrect() ? Expression::Smile : grievance;
}

void OfficerActing::OnEnable() {
  Hub::MoveConfirm.Add(*this, [this](CharMovements&) { Perform(*officer, "WaveOn"); });
  Hub::OnFail.Add(*this, [this] { Perform(*officer, "Facepalm"); });
  Hub::OnSucces.Add(*this, [this](float) {
    Perform(*officer, "Cheer");
    SoundManager::Play(WhichSound::StadiumCorrect);
  });
}

void OfficerActing::OnDisable() { Hub::Leave(*this); }

}  // namespace kestrow::AirportJam
