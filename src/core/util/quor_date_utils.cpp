/*
 * Derives the current UTC from the last server answer plus the engine's real time elapsed since,
 * or from the device's clock when there is no answer.
 */
#include "core/util/quor_date_utils.h"

#include <cmath>
#include <optional>

#include "engine/frame/time.h"
#include "platform/platform.h"

namespace kestrow::QuorDateUtils {
namespace {

struct Sync {
  DateTime serverUtcAtSync;
  double realtimeSinceSync = 0;  ///< The engine's real time at that moment.
};

std::optional<Sync>& LastSync() { return RunState<std::optional<Sync>>(); }

}  // namespace

DateTime GetServerTime() {
  const std::optional<Sync>& sync = LastSync();
  if (!sync) return Platform::Current().clock->UtcNow();
  // Synced to 12:00:00 at real time 10, a call at 25.5 gives 12:00:15.500.
  const double elapsed = Time::Now(TimeBase::Real) - sync->realtimeSinceSync;
  return sync->serverUtcAtSync + TimeSpan::FromMilliseconds(std::round(elapsed * 1000));
}

std::string UtcNowString() {
  // One reading serves both halves, so midnight cannot fall between date and time.
  const DateTime now = UtcNow();
  return now.IsoDate() + " " + now.IsoTime() + "Z";
}

DateTime Now() { return Platform::Current().clock->Now(); }

bool IsSynced() { return LastSync().has_value(); }

void SyncToServer(DateTime utc) { LastSync() = Sync{utc, Time::Now(TimeBase::Real)}; }

void AdvanceSeconds(double seconds) {
  // Syncing again moves both base values, so time already elapsed is not counted twice.
  if (IsSynced()) SyncToServer(GetServerTime().AddSeconds(seconds));
}

}  // namespace kestrow::QuorDateUtils
