/*
 * Runs one breath test as a chain of timed steps: out to the mouth, the blow, back to rest, the
 * verdict, then word to the level. `OpenDizzyMeter` starts the flight and books the return in the
 * same call; the later steps follow from tween and timer callbacks. They share `currentChar_`,
 * which is checked in those callbacks because the passenger may be gone by then.
 */
#include "minigames/airport/breath_test/dizzy_meter_manager.h"

#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/breath_test/air_port_manager.h"

namespace kestrow::BreathTest {
namespace {

constexpr float kSetOffAfter = 0.1f;
constexpr float kTravelSeconds = 1;
constexpr float kBlowSeries = 0.15f;
constexpr float kVerdictSeconds = 1;

}  // namespace

void AirPortDizzyMeterManager::ResetDizzyMeter() {
  meter.parts.rest.ApplyTo(meter.Moving());
  meter.Hide();
  // Makes the next opening pop in again, as the first of a new play.
  isOpened_ = false;
}

void AirPortDizzyMeterManager::OpenDizzyMeter(AirPortCharacter& passenger) {
  currentChar_ = passenger;
  meter.parts.dizzMeterText->GetNode().SetActive(false);
  // It grows in once a play, and flies from passenger to passenger after.
  if (!std::exchange(isOpened_, true)) {
    SetActiveness(false);
    meter.PopIn();
  }
  SetActiveness(true);
  meter.Rest();
  MoveToMouth();
  // Booked now, not on arrival: the meter's `backAfter` of 2 s keeps the return clear of the
  // breath, which comes at 0.1 + 1 = 1.1 s.
  meter.GoBack({}, [this] { AnalyserColorChange(); });
}

// The mouth is read at every step, so that the analyser follows a passenger who sways.
void AirPortDizzyMeterManager::MoveToMouth() {
  currentChar_->SetFaceNormal();
  Node& body = meter.Moving();
  const Vec3 start = body.Position();
  tween::Value(body, 0, 1, kTravelSeconds,
               [this, start](float v) {
                 // The start is fixed but the end is not: at v = 0.5 the analyser is halfway
                 // between `start` and where the mouth is at that moment, and at 1 it is on the
                 // mouth.
                 if (!currentChar_) return;
                 const Vec3 mouth = currentChar_->mouthPosition().Position();
                 meter.Moving().SetPosition(start + Clamp01(v) * (mouth - start));
               })
      .SetDelay(kSetOffAfter)
      .OnComplete([this] {
        SoundManager::PlaySeries(WhichSound::Blow, kBlowSeries);
        if (currentChar_) currentChar_->PlayBlowFace();
      });
  tween::Rotate(body, kAnalyserAtTheMouth, kTravelSeconds).SetDelay(kSetOffAfter);
}

void AirPortDizzyMeterManager::AnalyserColorChange() {
  SetActiveness(true);
  // Read once and passed on, so the verdict held later matches the one shown now, even if the
  // passenger goes in between.
  const bool toRed = currentChar_ && currentChar_->IsDrunk();
  meter.ShowVerdict(toRed);
  SoundManager::Play(WhichSound::AlkolMetreSonucs);
  After(kVerdictSeconds, [this, toRed] { OpenStaticAnimation(toRed); });
}

void AirPortDizzyMeterManager::OpenStaticAnimation(bool toRed) {
  meter.HoldVerdict(toRed);
  if (currentChar_) settings.airportManager->DizzyMeterResultsOut(*currentChar_);
}

}  // namespace kestrow::BreathTest
