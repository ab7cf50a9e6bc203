/*
 * Turns a vibration type into one of the platform's haptic effects and plays it if the player's
 * setting allows. VibrateSeries puts a time gate in front of Vibrate, and the gate is one static
 * shared by all its callers.
 */
#include "core/util/device/haptics.h"

#include "core/persistence/data_model.h"
#include "engine/routine/delay.h"
#include "platform/platform.h"

namespace kestrow::Helper {
namespace {

std::optional<Haptic> EffectOf(VibrationType type) {
  switch (type) {
    case VibrationType::Light:
    case VibrationType::Click: return Haptic::LightImpact;
    case VibrationType::Medium: return Haptic::MediumImpact;
    case VibrationType::Hard: return Haptic::HeavyImpact;
    case VibrationType::Success: return Haptic::Success;
    case VibrationType::Fail: return Haptic::Failure;
    case VibrationType::MenuButton: break;
  }
  return std::nullopt;
}

}  // namespace

void Vibrate(VibrationType vibrationType) {
  const std::optional<Haptic> effect = EffectOf(vibrationType);
  if (effect && DataModel::IsVibrationOpen) Platform::Current().device.Vibrate(*effect);
}

void VibrateSeries(VibrationType vibrationType, float tickDuration) {
  // The gate belongs to no node: a level that ends in mid-gesture must not leave it shut.
  static Delay gate;
  if (gate.IsPending() || !DataModel::IsVibrationOpen) return;
  // The delay's action is empty because only its pending state is used. At 60 frames a second, a
  // `tickDuration` of 0.1 lets through about one call in six.
  gate = Delay(tickDuration, [] {});
  Vibrate(vibrationType);
}

}  // namespace kestrow::Helper
