#pragma once

#include "shell/needs/need.h"

namespace kestrow {

class IBoosts : public Need<IBoosts> {
 public:
  /// Each is 2 while its boost runs, and otherwise 1.
  virtual int CoinMultiplier() const = 0;
  virtual int ExpMultiplier() const = 0;
  /// May queue an offer on the home page.
  virtual void OnLevelEnded(bool success) = 0;
};

}  // namespace kestrow
