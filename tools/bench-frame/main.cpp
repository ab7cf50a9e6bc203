// Measures the logic frame against its budget (docs/engine.md). Only a release build is meant to pass.

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "bench-frame/busy_scene.h"
#include "bench-frame/rope_board.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

constexpr int kFrames = 2000;
constexpr double kBusyBudgetMs = 1;
constexpr double kIdleBudgetMs = 0.01;
/// The whole logic frame's: the ropes at their worst, and every one awake, only while a plug is dragged its
/// fastest.
constexpr double kRopesBudgetMs = 1;

/// Judges by the median, which other programs on the machine disturb least.
bool Measure(std::string_view name, double budgetMs, const NodeTemplate& build) {
  Engine engine;
  build(Scenes::Open("Bench").AddRoot("Root"));
  std::vector<double> ms;
  for (int i = 0; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(ms);
  const double median = ms[kFrames / 2];
  fmt::print("{:<10} median {:.4f} ms, 95th percentile {:.4f} ms, budget {} ms\n", name, median,
             ms[kFrames * 95 / 100], budgetMs);
  return median < budgetMs;
}

void BuildHidden(Node& root) {
  BuildScenery(root);
  root.SetActive(false);
}

}  // namespace
}  // namespace kestrow

int main() {
  using namespace kestrow;
  const bool empty = Measure("empty", kIdleBudgetMs, [](Node&) {});
  const bool hidden = Measure("inactive", kIdleBudgetMs, BuildHidden);
  const bool busy = Measure("busy", kBusyBudgetMs, BuildBusyScene);
  const bool ropes = Measure("ropes", kRopesBudgetMs, BuildRopeBoard);
  return empty && hidden && busy && ropes ? 0 : 1;
}
