#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace kestrow {

/// What the tags round a code point ask for.
struct Emphasis {
  std::optional<Color> color;  ///< Replaces the label's.
  float scale = 1;             ///< Of the label's font size.
  std::optional<int> sprite;   ///< The code point stands for this inline sprite.

  bool operator==(const Emphasis&) const = default;
};

/// A text without its tags. Both members have one element for each code point.
struct StyledText {
  std::u32string codes;
  std::vector<Emphasis> emphasis;
};

/// Understands `<color=#rgb>`, `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=red>`, `<size=40>` (in the
/// units of `fontSize`), `<size=150%>`, their closing tags, `<sprite=0>` and `<br>`. Colours and sizes nest.
/// Anything else between angle brackets is ordinary text.
StyledText ParseMarkup(std::string_view text, float fontSize);

/// Takes the text as it stands, tags and all.
StyledText PlainText(std::string_view text);

}  // namespace kestrow
