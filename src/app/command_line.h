#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"

namespace kestrow {

/// An argument beyond the `--data-dir`, `--scene` and `--seed` that every program has.
struct ExtraArgument {
  std::string name;  ///< "--size", or a bare word for one without a flag.
  std::string help;
  std::string* value;
};

struct Program {
  std::string name;
  std::string purpose;
  GameOptions defaults;
  std::vector<ExtraArgument> extras;
};

/// Reads the command line and calls `run`, whose result is the exit code. It answers `--help` and `--version`
/// itself, and turns a bad option or an exception into one line on standard error and a failure.
int RunProgram(int argc, char** argv, Program program, const std::function<int(GameOptions)>& run);

}  // namespace kestrow
