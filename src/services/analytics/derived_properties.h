#pragma once

namespace kestrow {

// The groups of user properties that AmplitudeManager derives from the save by itself.

/// At every initialisation. What describes the install is written only the first time.
void SetBaseUserProperties();
/// Before every level event.
void SetLevelUserProperties();
void SetInventoryUserProperties();

}  // namespace kestrow
