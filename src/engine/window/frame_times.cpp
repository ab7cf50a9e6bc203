/*
 * Gathers sleep and frame times turn by turn, logs a summary once ten seconds have passed, then
 * starts afresh. Sleep adds up over all turns, while the two lists grow together, by one entry for
 * each turn that drew.
 */
#include "engine/window/frame_times.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"

namespace kestrow {
namespace {

constexpr double kSecondsALine = 10;

/// In milliseconds.
double Percentile(std::vector<double>& seconds, double share) {
  // Sorts the caller's list in place, which loses the order of the frames. The list must not be
  // empty, or size() - 1 would wrap round. The index rounds down: for 600 entries and a share of
  // 0.99, 593.01 becomes 593.
  std::ranges::sort(seconds);
  return seconds[static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1))] * 1000;
}

}  // namespace

std::optional<FrameTimes> FrameTimes::FromEnvironment(double now) {
  if (!std::getenv("KESTROW_FRAME_TIMES")) return std::nullopt;
  return FrameTimes(now);
}

void FrameTimes::Add(double now, double slept, double busy, std::optional<double> drawing) {
  slept_ += slept;
  if (drawing) {
    busy_.push_back(busy);
    drawing_.push_back(*drawing);
  }
  if (now - since_ >= kSecondsALine) Write(now);
}

void FrameTimes::Write(double now) {
  const double seconds = now - since_;
  // An interval in which nothing was drawn logs no line, but is still reset below.
  if (!busy_.empty()) {
    Log::Info(
        "[Window] {} frames in {:.1f} s, {:.1f} a second, asleep {:.0f} % of the time; from waking to "
        "shown a median of {:.2f} ms and a 99th percentile of {:.2f}, drawing and showing {:.2f} and {:.2f}",
        busy_.size(), seconds, static_cast<double>(busy_.size()) / seconds, slept_ / seconds * 100,
        Percentile(busy_, 0.5), Percentile(busy_, 0.99), Percentile(drawing_, 0.5),
        Percentile(drawing_, 0.99));
  }
  *this = FrameTimes(now);
}

}  // namespace kestrow
