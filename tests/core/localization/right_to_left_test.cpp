/*
 * Checks the reordering of Hebrew and the reordering and joining of Arabic, for labels that draw
 * characters from left to right. Tables of pairs fix the exact results, and a last test feeds
 * random mixtures to both Fix functions.
 */
#include "core/localization/right_to_left.h"

#include <random>
#include <ranges>

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// `text` is in reading order and `seen` in the order drawn, from left to right.
struct Case {
  std::string text;
  std::string seen;
};

// Letters are spelt out, since an editor would show them in its own order.
const std::string a = "\u05d0", b = "\u05d1", c = "\u05d2", dagesh = "\u05bc";

TEST(RightToLeft, HebrewIsTurnedRoundButNotItsNumbersWordsAndMarkers) {
  // Letters and words swap order, while numbers, Latin words, placeholders and joined emoji move
  // as whole units. A dagesh stays behind its letter, and brackets are mirrored so that they still
  // enclose the same letters. A text without Hebrew is left alone, even its final mark.
  const Case cases[] = {
      {"", ""},
      {a + b + "  " + c + "!", "!" + c + "  " + b + a},
      {a + b + dagesh + c, c + b + dagesh + a},
      {a + " 1,250 " + b + " 50%", "50% " + b + " 1,250 " + a},
      {a + " Wi Fi " + b, b + " Wi Fi " + a},
      {a + " {0}/{1:N0} " + b + " XX%", "XX% " + b + " {0}/{1:N0} " + a},
      {a + " (" + b + c + ")", "(" + c + b + ") " + a},
      {a + "👮‍♀️" + b, b + "👮‍♀️" + a},
      {"Not translated yet!", "Not translated yet!"},
  };
  for (const auto& [text, seen] : cases) EXPECT_EQ(HebrewSupport::Fix(text), seen);
}

TEST(RightToLeft, TagWordsAndTheStretchesRoundThemKeepTheirPlaces) {
  const std::string tagged = "<color=#f00>" + a + b + "</color>";
  // A word with a tag attached is not reversed at all. Text on either side of it is reversed
  // within its own stretch, so "a b" before the tag becomes "b a" and stays before it. A line
  // break turns into a spaced <br>, and each line is turned by itself.
  const Case cases[] = {
      {tagged, tagged},
      {a + b + "\n" + b + c, b + a + " <br> " + c + b},
      {"\n", " <br> "},
      {a + " " + b + " " + tagged + " " + b + c, b + " " + a + " " + tagged + " " + c + b},
      {"<size=40> " + a + b + " </size> <sprite=1>", "<size=40> " + b + a + " </size> <sprite=1>"},
  };
  for (const auto& [text, seen] : cases) EXPECT_EQ(HebrewSupport::Fix(text), seen);
}

TEST(RightToLeft, ArabicLettersTakeTheirJoinedForms) {
  // Three joined behs take their initial, middle and final forms and are then reversed; the one
  // after the space stands alone. In the second case the meem stands alone because alef does not
  // join to the letter after it.
  const Case cases[] = {
      {"\u0628\u0628\u0628 \u0628", "\ufe8f \ufe90\ufe92\ufe91"},
      {"\u0633\u0644\u0627\u0645", "\ufee1\ufefc\ufeb3"},  // Lam and alef become one sign.
      {"\u0644\u0627\u064b", "\ufefb\u064b"},
      {"\u0628\u064e\u0628", "\ufe90\ufe91\u064e"},  // A vowel neither breaks the join nor leaves its letter.
      {"\u0628 100 \u0645 {0}", "{0} \ufee1 100 \ufe8f"},
      {"<br>\u0628", "<br>\u0628"},
  };
  for (const auto& [text, seen] : cases) EXPECT_EQ(ArabicSupport::Fix(text), seen);
}

int Occurrences(std::string_view text, std::string_view part) {
  int found = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

TEST(RightToLeft, AnyMixOfPiecesKeepsEachLetterWithItsMarks) {
  const std::string police = "\U0001F46E";
  const std::string pieces =
      "\u0628|\u0644|\u0627|\u064e| |  |12|Wi|{0}|{1:N0}|XX|<color=#f00>|</color>|<br>|\n|(|}";
  std::vector<std::string> parts = {a, b, c + dagesh, police + "\u200d\u2640\ufe0f"};
  for (const auto piece : std::views::split(pieces, '|')) parts.emplace_back(piece.begin(), piece.end());

  std::minstd_rand random;
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int count = random() % 9; count > 0; --count) text += parts[random() % parts.size()];
    const std::string seen = HebrewSupport::Fix(text);
    // The third letter enters the mix only with its dagesh, so a mark moved off its letter lowers
    // the count for the pair. Arabic letters change their form, so for them just the absence of an
    // exception is checked.
    for (const std::string& whole : {a, b, c + dagesh, police}) {
      ASSERT_EQ(Occurrences(seen, whole), Occurrences(text, whole)) << text;
    }
    EXPECT_NO_THROW(ArabicSupport::Fix(text)) << text;
  }
}

}  // namespace
}  // namespace kestrow
