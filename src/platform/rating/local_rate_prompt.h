#pragma once

#include "platform/local/local_context.h"
#include "platform/local/settings.h"
#include "platform/rating/rate_prompt.h"

namespace kestrow {

class LocalRatePrompt final : public RatePrompt, public Configurable {
 public:
  explicit LocalRatePrompt(LocalContext context) : context_(context) {}

  void Request() override;
  void Configure(const Record& settings) override;

  // For the dialog.
  bool IsShowing() const { return showing_; }
  /// One to five stars, or zero for "not now".
  void Answer(int stars);

 private:
  LocalContext context_;
  bool showing_ = false;
  bool suppressed_ = false;
};

}  // namespace kestrow
