#pragma once

#include "platform/calls/param.h"

namespace kestrow {

// The groups of user properties that AmplitudeManager derives from the save by itself.

/// At every initialisation. What describes the install is written only the first time.
void SetBaseUserProperties();
/// Before every level event.
void SetLevelUserProperties();
void SetInventoryUserProperties();

/// The ids of the selected officer, dog and car: user properties, and parameters of every level event.
Params EquippedItems();

}  // namespace kestrow
