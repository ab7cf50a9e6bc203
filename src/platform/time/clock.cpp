#include "platform/time/clock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/time/iso_time.h"

namespace kestrow {

DateTime Clock::ToUtc(DateTime local) const {
  // The offset depends on the answer; the first guess is wrong only within hours of a change to or from
  // summer time.
  const DateTime guess = local - OffsetAt(local);
  return local - OffsetAt(guess);
}

std::optional<DateTime> Clock::ParseUtc(std::string_view iso) const try {
  const std::optional<IsoTime> written = IsoTime::Parse(iso);
  if (!written) return std::nullopt;
  return written->isUtc ? written->time : ToUtc(written->time);
} catch (const std::out_of_range&) {
  return std::nullopt;
}

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan SystemClock::OffsetAt(DateTime utc) const {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  tzset();  // The player may have travelled since the last reading.
  localtime_r(&seconds, &local);
  return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

double SystemClock::Uptime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace kestrow
