#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace kestrow {

/// An installed font family, asked for by name.
struct FontChoice {
  std::string family;
  int weight = 700;    ///< 400 is regular, 900 black.
  float embolden = 0;  ///< See Font::Source.
};

/// A main font and the fallbacks that stand in for it, in order. A fallback is looked up when a character
/// first gets that far, and opened only if it has that character. One that is not installed is passed over.
class FontSet {
 public:
  /// The fonts of every label.
  static FontSet& Shared();

  /// Throws FatalError when the first of `choices`, the main font, is not installed.
  FontSet(const std::vector<FontChoice>& choices, const FontChoice& emoji);
  ~FontSet();

  const Font& Main();
  /// Throws FatalError when it is not installed.
  const Font& Emoji();

  /// The font that draws a character (see SplitCharacters), or null when none can.
  const Font* FontFor(std::u32string_view character);

 private:
  class Catalogue;
  class Entry;
  std::unique_ptr<Catalogue> catalogue_;
  std::vector<std::unique_ptr<Entry>> entries_;  ///< The emoji font is the last.
};

/// The characters of `text` that no font can draw, each once, in the order in which they come.
std::vector<std::string> MissingCharacters(std::string_view text);

}  // namespace kestrow
