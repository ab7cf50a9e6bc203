#pragma once

#include "core/persistence/quor_data.h"
#include "services/analytics/event_catalogue.h"

namespace kestrow {

/// Reports a step of a new player's way, unless its saved flag says that it has been.
inline void ReportOnce(QuorBool& reported, report::FtueStep step) {
  if (reported) return;
  reported = true;
  report::Ftue(step);
}

}  // namespace kestrow
