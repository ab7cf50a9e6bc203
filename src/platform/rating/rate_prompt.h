#pragma once

namespace kestrow {

/// The store's request for a review. The game never learns whether it appeared, nor the answer.
class RatePrompt {
 public:
  virtual ~RatePrompt() = default;

  virtual void Request() = 0;
};

}  // namespace kestrow
