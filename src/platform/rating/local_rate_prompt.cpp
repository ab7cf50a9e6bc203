/*
 * Logs each request for a rating and, unless suppressed, shows the dialog through the answer queue
 * until it is answered.
 */
#include "platform/rating/local_rate_prompt.h"

#include <utility>

namespace kestrow {

void LocalRatePrompt::Request() {
  context_.calls.Add({"rate_prompt", "request"});
  if (!suppressed_) context_.answers.Next([this] { showing_ = true; });
}

void LocalRatePrompt::Answer(int stars) {
  // Clears the flag while testing it, so a second answer is not logged.
  if (!std::exchange(showing_, false)) return;
  context_.calls.Add({"rate_prompt", "answer", "", {{"stars", stars}}});
}

void LocalRatePrompt::Configure(const Record& settings) {
  ApplySettings(settings, {{"suppressed", suppressed_}});
}

}  // namespace kestrow
