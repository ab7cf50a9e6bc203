#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/data/record.h"
#include "platform/ads/ad_types.h"

namespace kestrow {

/// What the local ad network's settings choose.
struct LocalAdOutcomes {
  /// Who ends a full-screen ad: the player, or the service as soon as it has paid out, or before it can.
  enum class Ending { Player, Finish, Skip };
  enum class ConsentForm { Succeeds, Unsupported, Errors };

  bool initialises = true;
  std::set<AdFormat> noFill;
  std::optional<int> displayError;
  bool click = false;
  Ending ending = Ending::Player;
  ConsentForm consentForm = ConsentForm::Succeeds;
  std::string country = "US";

  void Read(const Record& settings);
};

}  // namespace kestrow
