#include "minigames/airport/breath_test/dizzy_meter_manager.h"

#include "art/ui/text.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/breath_test/air_port_manager.h"

namespace kestrow::BreathTest {
namespace {

constexpr int kTextDrunk = 289;
constexpr int kTextSober = 290;

constexpr float kPopSeconds = 0.5f;
constexpr float kSetOffAfter = 0.1f;
constexpr float kTravelSeconds = 1;
constexpr float kBlowSeries = 0.15f;
constexpr float kBackAfter = 2;
constexpr float kBackSeconds = 0.5f;
constexpr float kVerdictSeconds = 1;

}  // namespace

void AirPortDizzyMeterManager::ResetDizzyMeter() {
  openRotationPosition.ApplyTo(*dizzyMeterTransform);
  SetActiveness(false);
  dizzMeterText->GetNode().SetActive(false);
  isOpened_ = false;
}

void AirPortDizzyMeterManager::OpenDizzyMeter(AirPortCharacter& passenger) {
  currentChar_ = passenger;
  dizzMeterText->GetNode().SetActive(false);
  if (!std::exchange(isOpened_, true)) PopIn();
  SetActiveness(true);
  dizzyMeterAnimator->Play("Idle");
  openRotationPosition.ApplyTo(*dizzyMeterTransform);
  MoveToMouth();
  LocalMovementAnimation({}, [this] { AnalyserColorChange(); });
}

void AirPortDizzyMeterManager::PopIn() {
  SetActiveness(false);
  Node& body = *dizzyMeterTransform;
  const Vec3 scale = body.LocalScale();
  body.SetLocalScale(0);
  tween::Scale(body, scale, kPopSeconds).SetEase(Ease::OutBounce);
}

// The mouth is read at every step, so that the analyser follows a passenger who sways.
void AirPortDizzyMeterManager::MoveToMouth() {
  currentChar_->SetFaceNormal();
  Node& body = *dizzyMeterTransform;
  const Vec3 start = body.Position();
  tween::Value(body, 0, 1, kTravelSeconds,
               [this, start](float v) {
                 if (!currentChar_) return;
                 const Vec3 mouth = currentChar_->mouthPosition->Position();
                 dizzyMeterTransform->SetPosition(start + Clamp01(v) * (mouth - start));
               })
      .SetDelay(kSetOffAfter)
      .OnComplete([this] {
        SoundManager::PlaySeries(WhichSound::Blow, kBlowSeries);
        if (currentChar_) currentChar_->PlayBlowFace();
      });
  tween::Rotate(body, kAnalyserAtTheMouth, kTravelSeconds).SetDelay(kSetOffAfter);
}

void AirPortDizzyMeterManager::LocalMovementAnimation(Action onStart, Action onComplete) {
  Node& body = *dizzyMeterTransform;
  const Tween back = tween::MoveLocal(body, openRotationPosition.position, kBackSeconds).SetDelay(kBackAfter);
  if (onStart) back.OnStart(std::move(onStart));
  tween::RotateLocal(body, openRotationPosition.rotation, kBackSeconds)
      .SetDelay(kBackAfter)
      .OnComplete(std::move(onComplete));
}

void AirPortDizzyMeterManager::AnalyserColorChange() {
  SetActiveness(true);
  const bool toRed = currentChar_ && currentChar_->IsDrunk();
  PlayAnimation(toRed);
  SoundManager::Play(WhichSound::AlkolMetreSonucs);
  After(kVerdictSeconds, [this, toRed] { OpenStaticAnimation(toRed); });
}

void AirPortDizzyMeterManager::PlayAnimation(bool toRed) {
  dizzyMeterAnimator->Play(toRed ? "ToRed" : "ToGreen");
  kit::Text(toRed ? kTextDrunk : kTextSober).ShowOn(*dizzMeterText);
  dizzMeterText->GetNode().SetActive(true);
}

void AirPortDizzyMeterManager::OpenStaticAnimation(bool toRed) {
  dizzyMeterAnimator->Play(toRed ? "Red" : "Green");
  if (currentChar_) airportManager->DizzyMeterResultsOut(*currentChar_);
}

}  // namespace kestrow::BreathTest
