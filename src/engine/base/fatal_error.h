#pragma once

#include <stdexcept>

namespace kestrow {

/// The game cannot go on: no display, a missing font or asset, a damaged save. Unlike other exceptions
/// it passes through the frame loop; `main` prints it as one line and exits with a failure.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrow
