#pragma once

#include "services/ads/ad_manager.h"

namespace kestrow {

/// The player has asked, in the settings, to change their consent to personalised ads. Shows the consent
/// form, or revokes the consent where there is none, and then loads every ad anew under the new terms.
void OnAdConsentRequested(const AdUnits& units);

}  // namespace kestrow
