#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "playtest/driver.h"

namespace kestrow::playtest {

/// The words after a command's name. A missing or malformed one throws.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) { SkipSpaces(); }

  bool Any() const { return !rest_.empty(); }
  bool NextIsNumber() const;
  std::string Word();
  double Number();
  double Number(double fallback) { return Any() ? Number() : fallback; }
  Vec2 Point();
  /// True for the first of two words, false for the second.
  bool Either(std::string_view yes, std::string_view no);
  /// All that is left, spaces included.
  std::string Rest();

 private:
  void SkipSpaces();

  std::string_view rest_;
};

/// What a command adds to `{"ok":true}`.
using Reply = nlohmann::ordered_json;

/// One line of a script. Each registers itself: `const Command kUp("up", [](Driver& d, Arguments&, Reply&)
/// {...});`
class Command {
 public:
  using Run = void (*)(Driver&, Arguments&, Reply&);

  Command(std::string name, Run run);
};

/// Runs one line; nothing for a blank line or a comment.
std::optional<Reply> RunLine(Driver& driver, std::string_view line);

}  // namespace kestrow::playtest
