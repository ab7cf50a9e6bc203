#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

/// Every std::string in the game is UTF-8. Bytes that are not become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Cuts a text into what a reader calls characters: a letter with its marks, a whole emoji sequence.
/// The views point into `text`.
std::vector<std::u32string_view> SplitCharacters(std::u32string_view text);

/// For each code point, whether a new line may start with it. Thai and Japanese break without spaces.
std::vector<bool> LineBreakOpportunities(std::u32string_view text);

}  // namespace kestrow
