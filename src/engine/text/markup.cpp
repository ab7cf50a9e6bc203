/*
 * Turns tagged text into code points with one Emphasis for each. The parser takes a piece at a
 * time off the front: a tag that it knows, or text up to the next "<". Opening tags push onto a
 * stack of colours or of scales, and the tops of both mark whatever is appended next, so an
 * unclosed tag holds to the end. A tag that is refused goes through as text.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace kestrow {
namespace {

// Gives an inline sprite a code point of its own, so that `codes` and `emphasis` stay equally
// long.
constexpr char32_t kSpritePlaceholder = U'\uFFFC';

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", kBlack},         {"white", kWhite},         {"red", Rgb(0xff0000)},
    {"green", Rgb(0x00ff00)},  {"blue", Rgb(0x0000ff)},   {"yellow", Rgb(0xffff00)},
    {"orange", Rgb(0xff8000)}, {"purple", Rgb(0xa020f0)}, {"grey", Rgb(0x808080)}};

// The whole string must be a number that fits 32 bits: "", "-3", "12px" and "4294967296" all give
// none.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base = 10) {
  std::uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  const auto hex = ParseNumber(digits, 16);
  if (!hex) return {};
  switch (digits.size()) {
    // Spreads the digits out and doubles each: f80 becomes 0x0f0800, and times 0x11 that is
    // 0xff8800.
    case 3: return Rgb(((*hex & 0xf00) << 8 | (*hex & 0xf0) << 4 | (*hex & 0xf)) * 0x11);
    case 6: return Rgb(*hex);
    case 8: return Rgb(*hex >> 8, (*hex & 255) / 255.0f);
    default: return {};
  }
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value.starts_with('#')) return ParseHexColor(value.substr(1));
  for (const auto& [name, color] : kNamedColors) {
    if (name == value) return color;
  }
  return {};
}

class MarkupParser {
 public:
  explicit MarkupParser(float fontSize) : fontSize_(fontSize) {}

  StyledText Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
      const bool isTag = close != text.npos && ApplyTag(text.substr(1, close - 1));
      // The search starts at 1 to get past a refused "<", so every round takes at least one byte.
      // In "<b <br>" the first round yields "<b " as text and the second finds the line break.
      // Cutting at an ASCII character never splits a UTF-8 sequence.
      const size_t length = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
      if (!isTag) Append(DecodeUtf8(text.substr(0, length)));
      text.remove_prefix(length);
    }
    return std::move(result_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag == "br") return Append(U"\n");
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(scales_);
    if (tag.starts_with("color=")) return OpenColor(ValueOf(tag));
    if (tag.starts_with("size=")) return OpenSize(ValueOf(tag));
    return tag.starts_with("sprite=") && AppendSprite(ValueOf(tag));
  }

  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  bool OpenColor(std::string_view value) {
    const auto color = ParseColor(value);
    if (color) colors_.push_back(color);
    return color.has_value();
  }

  bool OpenSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const auto size = ParseNumber(value.substr(0, value.size() - percent));
    // "150%" gives 1.5, and "40" at a font size of 32 gives 1.25. An inner size replaces the outer
    // one and is not multiplied by it.
    if (size) scales_.push_back(*size / (percent ? 100 : fontSize_));
    return size.has_value();
  }

  /// A closing tag too many is swallowed.
  static bool Close(auto& stack) {
    // The bottom element is the default and stays, so `back()` is valid at any time.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  bool AppendSprite(std::string_view value) {
    const auto index = ParseNumber(value);
    return index && Append({&kSpritePlaceholder, 1}, static_cast<int>(*index));
  }

  bool Append(std::u32string_view codes, std::optional<int> sprite = {}) {
    result_.codes += codes;
    // Only the elements added by this resize get the current emphasis; earlier ones keep theirs.
    result_.emphasis.resize(result_.codes.size(), {colors_.back(), scales_.back(), sprite});
    return true;
  }

  float fontSize_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<float> scales_{1};
  StyledText result_;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, float fontSize) {
  // Sizes are divided by this, so it must not be zero.
  return MarkupParser(fontSize > 0 ? fontSize : 1).Parse(text);
}

StyledText PlainText(std::string_view text) {
  StyledText plain{.codes = DecodeUtf8(text)};
  plain.emphasis.resize(plain.codes.size());
  return plain;
}

}  // namespace kestrow
