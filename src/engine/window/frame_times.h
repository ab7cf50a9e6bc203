#pragma once

#include <optional>
#include <vector>

namespace kestrow {

/// What the window's frames take, for measuring the game as it is played, where the benchmark measures it
/// off screen. While the environment sets KESTROW_FRAME_TIMES, every ten seconds are summed up in a line of
/// the log. Times are seconds on a steady clock.
class FrameTimes {
 public:
  /// Nothing unless the environment asks for it.
  static std::optional<FrameTimes> FromEnvironment(double now);

  /// A turn of the window's loop: how long it slept first, and how long it was then busy until it had handed
  /// a frame over, of which `drawing` drew and handed it over. A turn that drew nothing counts only its
  /// sleep. In an X window the sleep holds reading the frame before back, once it is filled.
  void Add(double now, double slept, double busy, std::optional<double> drawing);

 private:
  explicit FrameTimes(double now) : since_(now) {}
  void Write(double now);

  double since_;
  double slept_ = 0;
  std::vector<double> busy_, drawing_;
};

}  // namespace kestrow
