/*
 * Reads the settings that steer the local ad network into plain members. Simple values are bound
 * to their members directly, and the rest go through lambdas that convert them first.
 */
#include "platform/ads/local_ad_outcomes.h"

#include "platform/local/settings.h"

namespace kestrow {
namespace {

AdFormat ReadFormat(const Record& name) {
  for (const AdFormat format : kAdFormats) {
    if (name.Text() == NameOf(format)) return format;
  }
  // There is no format to return here, so this relies on Fail not coming back.
  name.Fail("expected banner, interstitial, rewarded or app_open");
}

}  // namespace

void LocalAdOutcomes::Read(const Record& settings) {
  const auto setNoFill = [this](const Record& names) {
    const std::vector<AdFormat> formats = names.List(ReadFormat);
    // The new list replaces the old set, and a format named twice counts once.
    noFill = {formats.begin(), formats.end()};
  };
  const auto setDisplayError = [this](const Record& code) {
    // A code that does not exist switches the error off. Zero is still an error, since Display
    // tests for presence and not for the value.
    displayError = code.Exists() ? std::optional(code.Int()) : std::nullopt;
  };
  const auto setEnding = [this](const Record& name) {
    ending =
        name.Choice<Ending>({{"off", Ending::Player}, {"finish", Ending::Finish}, {"skip", Ending::Skip}});
  };
  const auto setConsentForm = [this](const Record& name) {
    using enum ConsentForm;
    consentForm =
        name.Choice<ConsentForm>({{"succeeds", Succeeds}, {"unsupported", Unsupported}, {"errors", Errors}});
  };
  ApplySettings(settings, {{"initialises", initialises},
                           {"no_fill", setNoFill},
                           {"display_error", setDisplayError},
                           {"click", click},
                           {"auto", setEnding},
                           {"consent_form", setConsentForm},
                           {"country", country}});
}

}  // namespace kestrow
