#include "core/localization/right_to_left.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

struct Case {
  std::string text;
  std::string seen;
};

// Letters are spelt out, since an editor would show them in its own order.
const std::string a = "\u05d0", b = "\u05d1", c = "\u05d2", dagesh = "\u05bc";

TEST(RightToLeft, HebrewIsTurnedRoundButNotItsNumbersWordsAndMarkers) {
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

}  // namespace
}  // namespace kestrow
