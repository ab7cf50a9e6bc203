#pragma once

namespace kestrow {

enum class VibrationType { Light, Medium, Success, Fail, Click, Hard, MenuButton };

// Both do nothing while the player has vibration switched off.
namespace Helper {

/// MenuButton has no effect of its own.
void Vibrate(VibrationType vibrationType);

/// For a gesture that calls every frame: pulses, then drops all series calls, whoever makes them, for
/// `tickDuration` scaled seconds.
void VibrateSeries(VibrationType vibrationType, float tickDuration);

}  // namespace Helper
}  // namespace kestrow
