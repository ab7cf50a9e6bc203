/*
 * Checks that work spread by index reaches each index exactly once, that a count of zero calls
 * nothing, and that an exception from one call comes out at the caller.
 */
#include "engine/base/all_cores.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace kestrow {
namespace {

TEST(OnAllCores, CallsEachIndexOnceAndPassesAFailureOn) {
  // The counters are atomic because calls may run on several threads at once.
  std::vector<std::atomic<int>> calls(1000);
  OnAllCores(calls.size(), [&](std::size_t i) { ++calls[i]; });
  for (const std::atomic<int>& count : calls) EXPECT_EQ(count, 1);

  OnAllCores(0, [](std::size_t) { FAIL() << "there is nothing to do"; });
  EXPECT_THROW(OnAllCores(64,
                          [](std::size_t i) {
                            if (i == 40) throw std::runtime_error("a broken part");
                          }),
               std::runtime_error);
}

}  // namespace
}  // namespace kestrow
