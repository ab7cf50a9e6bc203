/*
 * Reorders text for labels that draw from left to right. FixStretches cuts the text at spaces,
 * copies words that hold a tag, and hands each run of words between them to a transform. The
 * transform splits the run into characters with their marks, joins the letters if it is Arabic,
 * and lets ICU's bidi algorithm work out the order. ICU sees one UTF-16 unit per character, so its
 * indexes are also indexes into the characters. Two static matchers carry state from call to call,
 * so calls must not run at the same time.
 */
#include "core/localization/right_to_left.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <unicode/regex.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include "engine/text/unicode.h"

namespace kestrow {
namespace {

/// Each a letter with its marks.
using Characters = std::vector<std::u32string>;
using Transform = std::string (*)(std::string_view stretch);

/// A pattern that is known to be valid.
icu::RegexMatcher Matcher(const char16_t* pattern) {
  UErrorCode status = U_ZERO_ERROR;
  return icu::RegexMatcher(pattern, 0, status);
}

bool IsTagWord(std::string_view word) {
  static icu::RegexMatcher tag = Matcher(uR"(<(color=[^>]+|/color|br|size=\d+%?|/size|sprite=\d+)>)");
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(word);
  // Searches inside the word, so "<br>Hello" counts as a tag word as a whole and is not turned
  // round.
  return tag.reset(text).find();
}

Characters CharactersOf(std::string_view text) {
  const std::u32string codes = DecodeUtf8(text);
  const std::vector<std::u32string_view> views = SplitCharacters(codes);
  return {views.begin(), views.end()};
}

/// One UTF-16 unit for each character, which lets ICU work on whole characters.
std::u16string BaseLetters(const Characters& characters) {
  std::u16string letters;
  for (const std::u32string& character : characters) {
    // A code point beyond the BMP would take two units and shift every later index, so a neutral
    // '*' stands in for it.
    letters += U_IS_BMP(character.front()) ? static_cast<char16_t>(character.front()) : u'*';
  }
  return letters;
}

/// What callers later replace must come through whole, and stand where a number would.
std::u16string MarkersAsDigits(std::u16string letters) {
  static icu::RegexMatcher marker = Matcher(uR"(\{\d+[^{}]*\}|XX+)");
  const icu::UnicodeString text(letters.data(), letters.size());
  UErrorCode status = U_ZERO_ERROR;
  for (marker.reset(text); marker.find();) {
    // Only this copy changes, and its length stays the same: "{0}" is ordered as "000". Digits run
    // from left to right even in right-to-left text, so the marker keeps its order and its braces
    // are not mirrored. A single X is left alone.
    std::fill(letters.begin() + marker.start(status), letters.begin() + marker.end(status), u'0');
  }
  return letters;
}

std::string InVisualOrder(const Characters& characters) {
  const std::u16string letters = MarkersAsDigits(BaseLetters(characters));
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  // A stretch without a right-to-left letter, such as an untranslated text, has nothing to turn round.
  const bool turns = std::ranges::any_of(
      letters, [](const char16_t& letter) { return ubidi_getBaseDirection(&letter, 1) == UBIDI_RTL; });
  UErrorCode status = U_ZERO_ERROR;
  // The two direction constants serve as paragraph levels here: 0 is left to right, 1 is right to
  // left.
  ubidi_setPara(bidi.getAlias(), letters.data(), letters.size(), turns ? UBIDI_RTL : UBIDI_LTR, nullptr,
                &status);
  std::vector<int> order(letters.size());
  // Afterwards `order` holds, for each place from the left, the index of the character to draw
  // there.
  ubidi_getVisualMap(bidi.getAlias(), order.data(), &status);

  std::u32string visual;
  for (const int index : order) {
    std::u32string character = characters.at(index);
    // An odd level means right to left, where an opening bracket must be drawn as its mirror
    // image. Only the base letter is swapped; its marks follow unchanged.
    if (ubidi_getLevelAt(bidi.getAlias(), index) % 2 == 1)
      character.front() = u_charMirror(character.front());
    visual += character;
  }
  return EncodeUtf8(visual);
}

Characters JoinArabicLetters(const Characters& characters) {
  const std::u16string letters = BaseLetters(characters);
  std::u16string forms = letters;
  UErrorCode status = U_ZERO_ERROR;
  u_shapeArabic(letters.data(), letters.size(), forms.data(), forms.size(),
                U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR, &status);
  Characters joined;
  std::u32string marks;
  for (size_t i = 0; i < letters.size(); ++i) {
    marks += characters[i].substr(1);
    // Comparing with the source tells a space that ICU left over from a merged pair from one that
    // was in the text, which comes back unchanged. The marks of a dropped character wait in
    // `marks` for the next one kept.
    const bool replaced = forms[i] != letters[i];
    if (replaced && forms[i] == u' ') continue;  // A lam, merged into the alef after it.
    joined.push_back((replaced ? char32_t{forms[i]} : characters[i].front()) + std::exchange(marks, {}));
  }
  return joined;
}

std::string WithBreakTags(std::string_view text) {
  std::string tagged;
  // The spaces make the tag a word of its own, which FixStretches then recognises: "a\nb" becomes
  // "a <br> b".
  for (const char byte : text) tagged += byte == '\n' ? " <br> " : std::string(1, byte);
  return tagged;
}

std::string FixStretches(std::string_view original, Transform transform) {
  // The added space ends the last word like the others, so the search below always finds one, and
  // `pop_back` has a character to take even when the text is empty.
  const std::string text = WithBreakTags(original) + ' ';
  std::string fixed;
  std::string stretch;  // Like `fixed`, it has a space after every word.
  const auto endStretch = [&] {
    // The last space is held back, or turning the stretch round would move it to the front.
    if (!stretch.empty()) fixed += transform({stretch.data(), stretch.size() - 1}) + ' ';
    stretch.clear();
  };
  for (size_t start = 0; start < text.size();) {
    const std::string word = text.substr(start, text.find(' ', start) + 1 - start);
    start += word.size();
    const bool isTag = IsTagWord(word);
    // The words before a tag must be written out first, or they would land behind it.
    if (isTag) endStretch();
    (isTag ? fixed : stretch) += word;
  }
  endStretch();
  fixed.pop_back();
  return fixed;
}

}  // namespace

std::string HebrewSupport::Fix(std::string_view text) {
  return FixStretches(text, [](std::string_view stretch) { return InVisualOrder(CharactersOf(stretch)); });
}

std::string ArabicSupport::Fix(std::string_view text) {
  // Joining comes before turning, because the shaping call reads its letters in reading order.
  return FixStretches(
      text, [](std::string_view stretch) { return InVisualOrder(JoinArabicLetters(CharactersOf(stretch))); });
}

std::string ToVisualOrder(std::string_view text, QuorLanguages language) {
  switch (language) {
    case QuorLanguages::Arabic: return ArabicSupport::Fix(text);
    case QuorLanguages::Hebrew: return HebrewSupport::Fix(text);
    default: return std::string(text);
  }
}

}  // namespace kestrow
