#include "minigames/airport/breath_test/air_port_character.h"

#include "core/localization/localizator.h"
#include "engine/math/random.h"

namespace kestrow::BreathTest {
namespace {

constexpr float kLatestStart = 0.4f;

}  // namespace

AirPortCharacter::Settings AirPortCharacter::Settings::Of(const PassengerData& data) {
  return {.talkID = data.talkID,
          .drunkNess = data.drunkNess,
          .isWanted = data.wantedPersonID.has_value(),
          .wantedPersonID = data.wantedPersonID.value_or(WantedPersonEnum{})};
}

void AirPortCharacter::SetAtt() {
  Node& node = GetNode();
  mouthPosition_ = node.FindNamed("Tongue");
  animator_ = node.Require<Animator>();
  // The head's: the face's animator, which hangs from the bone that the mouth's point hangs from.
  if (mouthPosition_ && mouthPosition_->Parent())
    headAnimator_ = mouthPosition_->Parent()->Find<Animator>(Among::All);
  charRig_ = node.Find<Rig>(Among::All);
}

// A passenger's own stream, since it is only a look: a seeded run plays the same with or without it.
void AirPortCharacter::OnEnable() {
  RandomSource phases(std::hash<std::string>()(GetNode().Path()) + timesShown_++);
  randomAnimStarter_ = phases.Range(0.0f, kLatestStart);
  Sway(static_cast<float>(settings.drunkNess));
  PlayAnim("Idle");
  ResetRigs();
}

void AirPortCharacter::PlayAnim(std::string_view state) {
  animator_->Play(state, {.from = randomAnimStarter_, .layer = 0});
}

void AirPortCharacter::PlayFaceAnimation(std::string_view state) {
  ResetRigs();
  headAnimator_->Play(state);
}

void AirPortCharacter::SetFaceNormal() {
  if (charRig_) charRig_->weight = 1;
  Sway(0);
}

void AirPortCharacter::PlayBlowFace() { headAnimator_->Play("Exale"); }

void AirPortCharacter::DizzMeterOut() {
  Sway(static_cast<float>(settings.drunkNess));
  ResetRigs();
}

void AirPortCharacter::ResetRigs() {
  if (charRig_) charRig_->weight = 0;
}

std::string AirPortCharacter::GetTalkingString() const { return Localizator::Localize(settings.talkID); }

void AirPortCharacter::Sway(float drunkness) {
  animator_->SetFloat("Drunkness", drunkness);
  headAnimator_->SetFloat("Drunkess", drunkness);
}

}  // namespace kestrow::BreathTest
