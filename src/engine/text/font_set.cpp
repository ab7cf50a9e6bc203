/*
 * Picks a font for each character from an ordered list of installed families. An entry works in
 * two lazy steps, a Fontconfig match that tells which code points the family has, then the opening
 * of its file, and keeps both results. FontFor tries the emoji entry first for characters that
 * want colour, then walks the list from the main font to the emoji font. The fonts it returns live
 * inside the entries, so a pointer to one is good for as long as the set.
 */
#include "engine/text/font_set.h"

#include <algorithm>
#include <optional>

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include "engine/base/fatal_error.h"
#include "engine/text/unicode.h"

namespace kestrow {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

constexpr char32_t kAsText = U'\uFE0E';
constexpr char32_t kAsEmoji = U'\uFE0F';

const FcChar8* FcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

/// Joiners, variation selectors and line ends steer the layout and need no glyph.
bool IsInvisible(char32_t code) {
  return u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || code == '\n' || code == '\r';
}

/// The main font is so heavy that the strokes of a kanji run together, and its middle dot takes no room.
bool WantsFallback(std::u32string_view character) {
  return u_hasBinaryProperty(character.front(), UCHAR_IDEOGRAPHIC) || character == U"·";
}

// A text selector at the end overrules everything; otherwise one code point that asks for colour
// is enough. U+2764, the heart, is text by default, but U+2764 U+FE0F wants colour.
bool WantsColor(std::u32string_view character) {
  if (character.ends_with(kAsText)) return false;
  return std::ranges::any_of(character, [](char32_t code) {
    return code == kAsEmoji || u_hasBinaryProperty(code, UCHAR_EMOJI_PRESENTATION);
  });
}

}  // namespace

/// The fonts installed on this machine.
class FontSet::Catalogue {
 public:
  /// Empty when the family is not installed: Fontconfig's own substitutes are never wanted.
  Pattern Find(const FontChoice& choice) const {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, FcText(choice.family));
    // Fontconfig has a weight scale of its own, on which 700 becomes 200.
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(choice.weight));
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    Pattern found(FcFontMatch(config_.get(), wanted.get(), &result), FcPatternDestroy);
    // Fontconfig answers with the nearest font it has, whatever its family, so the name has to be
    // checked.
    if (found && !IsOfFamily(*found, choice.family)) found.reset();
    return found;
  }

 private:
  static bool IsOfFamily(const FcPattern& font, const std::string& family) {
    FcChar8* name = nullptr;
    // A font may carry several family names, for instance in several languages, and any of them
    // will do. The index past the last name ends the loop.
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      if (FcStrCmpIgnoreCase(name, FcText(family)) == 0) return true;
    }
    return false;
  }

  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_{FcInitLoadConfigAndFonts(), FcConfigDestroy};
};

// One family and what has been found out about it. The set holds entries by pointer, so `font_`
// keeps its address when the list grows. The catalogue is only referred to and must outlive the
// entry.
class FontSet::Entry {
 public:
  Entry(const Catalogue& catalogue, FontChoice choice) : catalogue_(catalogue), choice_(std::move(choice)) {}

  bool Covers(std::u32string_view character) {
    // This stays the property of the pattern and is not to be released.
    FcCharSet* codes = nullptr;
    if (!Installed() || FcPatternGetCharSet(Installed(), FC_CHARSET, 0, &codes) != FcResultMatch)
      return false;
    // Each visible code point must be there: a font that has a letter but not its combining mark
    // is passed over.
    return std::ranges::all_of(
        character, [&](char32_t code) { return FcCharSetHasChar(codes, code) || IsInvisible(code); });
  }

  const Font& Open() {
    if (!font_) font_.emplace(Locate());
    return *font_;
  }

 private:
  // There are two kinds of empty: no `match_` means not yet looked up, while a null pattern inside
  // it means looked up and not installed. The second is kept too, so a missing family is searched
  // for once.
  const FcPattern* Installed() {
    if (!match_) match_ = catalogue_.Find(choice_);
    return match_->get();
  }

  Font::Source Locate() {
    FcChar8* path = nullptr;
    if (!Installed() || FcPatternGetString(Installed(), FC_FILE, 0, &path) != FcResultMatch) {
      throw FatalError("the font \"" + choice_.family + "\" is not installed");
    }
    Font::Source source{.path = reinterpret_cast<const char*>(path), .embolden = choice_.embolden};
    FcPatternGetInteger(Installed(), FC_INDEX, 0, &source.index);
    return source;
  }

  const Catalogue& catalogue_;
  FontChoice choice_;
  std::optional<Pattern> match_;
  std::optional<Font> font_;
};

FontSet& FontSet::Shared() {
  // "M PLUS 2" stands here twice: black as the main font, and at the default weight further down,
  // for characters such as kanji that are kept from the black one.
  static FontSet fonts({{.family = "M PLUS 2", .weight = 900},
                        {.family = "Noto Sans", .embolden = 0.028f},
                        {.family = "Noto Sans Thai", .embolden = 0.012f},
                        {.family = "Noto Sans Devanagari", .embolden = 0.018f},
                        {.family = "Noto Sans Hebrew", .embolden = 0.03f},
                        {.family = "Noto Sans Arabic", .embolden = 0.015f},
                        {.family = "M PLUS 2"},
                        {.family = "Noto Sans CJK JP", .embolden = 0.02f},
                        {.family = "Noto Sans Symbols"},
                        {.family = "Noto Sans Symbols2"},
                        {.family = "Noto Sans Math", .embolden = 0.05f}},
                       {.family = "Noto Color Emoji"});
  return fonts;
}

FontSet::FontSet(const std::vector<FontChoice>& choices, const FontChoice& emoji)
    : catalogue_(std::make_unique<Catalogue>()) {
  for (const FontChoice& choice : choices) entries_.push_back(std::make_unique<Entry>(*catalogue_, choice));
  entries_.push_back(std::make_unique<Entry>(*catalogue_, emoji));
  // Opened now, so that a missing main font fails here and not at the first label.
  Main();
}

FontSet::~FontSet() = default;

const Font& FontSet::Main() { return entries_.front()->Open(); }
const Font& FontSet::Emoji() { return entries_.back()->Open(); }

const Font* FontSet::FontFor(std::u32string_view character) {
  // If the emoji font lacks the character, the loop below may still find it a glyph in one colour.
  if (WantsColor(character) && entries_.back()->Covers(character)) return &Emoji();
  for (const auto& entry : entries_) {
    if (entry == entries_.front() && WantsFallback(character)) continue;
    if (entry->Covers(character)) return &entry->Open();
  }
  // Reached when no entry took the character. The main font may have been skipped above, and its
  // heavy kanji is better than none.
  return entries_.front()->Covers(character) ? &Main() : nullptr;
}

std::vector<std::string> MissingCharacters(std::string_view text) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<std::string> missing;
  for (const std::u32string_view character : SplitCharacters(codes)) {
    if (FontSet::Shared().FontFor(character)) continue;
    std::string bytes = EncodeUtf8(character);
    if (std::ranges::find(missing, bytes) == missing.end()) missing.push_back(std::move(bytes));
  }
  return missing;
}

}  // namespace kestrow
