#pragma once

#include "art/ui/theme.h"
#include "core/localization/text_arguments.h"

namespace kestrow::kit {

/// What the kit takes wherever it takes a text: a literal, or a text id that follows the language.
///
///     .text = "x2"        .text = kTextPlay        .text = {kTextLevel, {12}}
class Text {
 public:
  Text() = default;
  Text(const char* literal) : literal_(literal) {}
  Text(std::string literal) : literal_(std::move(literal)) {}
  Text(int id, std::vector<TextArgument> arguments = {}) : id_(id), arguments_(std::move(arguments)) {}

  /// Whether one was given. An empty literal counts: it asks for a label that will be filled later.
  explicit operator bool() const { return literal_ || id_; }

  /// Replaces whatever the label showed or was bound to.
  void ShowOn(Label& label) const;

 private:
  std::optional<std::string> literal_;
  std::optional<int> id_;
  std::vector<TextArgument> arguments_;
};

Label& AddText(Node& parent, std::string name, const Placement& placement, const Text& text,
               const TextStyle& style = Outlined());

}  // namespace kestrow::kit
