#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/stored_value.h"

namespace kestrow {

class KeyValueStore;

/// What a restart would find if the game were killed at each write of one action: the save file's values
/// just before each write, and after the action.
struct KillPoints {
  StoredValues before;
  std::vector<std::string> writes;   ///< The key of each write, in order.
  std::vector<StoredValues> killed;  ///< Before each write.
  StoredValues after;

  /// Each kill finds `keys` either all as they were before the action or all as after it; each of them must
  /// have changed. With no keys, those that the action changed.
  testing::AssertionResult FindWholeOrNone(std::vector<std::string> keys = {}) const;
  /// The keys whose stored value differs between before and after.
  std::vector<std::string> Changed() const;
};

/// Runs `action`, copying the save file at every change made to `store`, as a kill there would leave it,
/// and reads each copy as a restart would.
KillPoints KillAtEachWrite(KeyValueStore& store, const std::function<void()>& action);

}  // namespace kestrow
