/*
 * Plays a radio call with a line of text. Both forms of StartFeedback go through Announce, which
 * restarts the sound and animations and colours the bubble, and then set the text. The running
 * clip calls SetActiveTextAnimationEvent to show the line and later to hide it.
 */
#include "shell/in_level/police_radio_feedback.h"

#include "core/localization/localizator.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace kestrow {

void PoliceRadioFeedback::StartFeedback(RadioFeedback feedback) {
  SetText(Localizator::Localize(Random().Pick(Announce(feedback).localIDs)));
}

void PoliceRadioFeedback::StartFeedback(const std::string& message, RadioFeedback feedback) {
  Announce(feedback);
  SetText(Localizator::InCapitals(message));
}

const PoliceRadioFeedback::Kind& PoliceRadioFeedback::Announce(RadioFeedback feedback) {
  const Kind& kind = kinds.at(static_cast<std::size_t>(feedback));
  SoundManager::Play(WhichSound::Telsiz);
  // Hides the line of a call still on screen. It also sets the icon to "Idle", so it must come
  // before "Rotate" is played.
  SetActiveTextAnimationEvent(false);
  animator->SetTrigger("Feedback");
  radioIconAnimator->Play("Rotate", {.from = 0});
  bubbleTelsizBack->color = kind.color;
  return kind;
}

void PoliceRadioFeedback::SetActiveTextAnimationEvent(bool value) {
  feedbackText->GetNode().SetActive(value);
  if (!value) radioIconAnimator->Play("Idle");
}

void PoliceRadioFeedback::SetText(const std::string& text) { feedbackText->SetText(text); }

void PoliceRadioFeedback::PlaceBelowTop(float units) {
  // Negative because y grows upwards from the top anchor.
  if (call) call->SetAnchoredPosition({0, -units});
}

}  // namespace kestrow
