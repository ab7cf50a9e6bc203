/*
 * Requests the platform's rating prompt behind a cooldown, a level threshold and two flags:
 * isShowed_ for this instance and a DataModel one that IsDue reads.
 */
#include "services/rating/quor_rate_me.h"

#include "core/persistence/data_model.h"
#include "engine/frame/time.h"
#include "platform/platform.h"
#include "platform/rating/rate_prompt.h"
#include "services/lasting_instance.h"

namespace kestrow {
namespace {

constexpr float kCooldownDuration = 6;

}  // namespace

Handle<QuorRateMe> QuorRateMe::Instance() { return LastingInstance<QuorRateMe>::Get(); }

void QuorRateMe::OnCreate() { LastingInstance<QuorRateMe>::Claim(*this); }

bool QuorRateMe::IsDue() {
  return !DataModel::IsRateMeShowed && DataModel::CurrentLevel >= DataModel::RateMeShowLevel;
}

void QuorRateMe::ShowRateBox() {
  const auto now = static_cast<float>(Time::Now());
  // The initial -1 makes a call at 4 seconds measure 5 and fail, while one at 5 measures 6 and
  // passes.
  if (now - lastMethodCallTime_ < kCooldownDuration || isShowed_) return;
  // Stamped before IsDue, so a call that is not due still starts the cooldown.
  lastMethodCallTime_ = now;
  if (!IsDue()) return;
  ForceShowRateBox();
  DataModel::IsRateMeShowed = true;
  isShowed_ = true;
}

void QuorRateMe::ForceShowRateBox() { Platform::Current().ratePrompt.Request(); }

}  // namespace kestrow
