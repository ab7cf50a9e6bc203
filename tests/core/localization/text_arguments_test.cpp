/*
 * Checks how arguments are put into a text, with .NET-style placeholders, alignment and formats.
 */
#include "core/localization/text_arguments.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

TEST(TextArguments, FillPlaceholdersOrFollowTheText) {
  const std::vector<TextArgument> arguments{5, 1250, 0.125f, "é"};
  // Without a {0} in the text, the first argument is appended and other placeholders stay as they
  // are. Halves round away from zero: 0.125 gives 0.13 and 13%. In hexadecimal, 1250 is 4E2.
  const std::pair<const char*, const char*> cases[] = {
      {"Level {0}", "Level 5"},
      {"Level", "Level 5"},
      {"", "5"},
      {"Level {1}", "Level {1} 5"},
      {"{{{0}}} {2} {3:N0}", "{5} 0.125 é"},
      {"{0}|{3,3}|{0,-3}|", "5|  é|5  |"},
      {"{0} {1:N0} {0:D2} {0:00} {2:F2} {2:0.0} {2:P0} {1:X}", "5 1,250 05 05 0.13 0.1 13% 4E2"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(WithArguments(text, arguments), shown);
  EXPECT_EQ(WithArguments("Level {0}", {}), "Level {0}");
}

TEST(TextArguments, AMalformedTextIsShownAsItIs) {
  const std::vector<TextArgument> arguments{1.5f};
  // One bad placeholder leaves the whole text unfilled, even the valid {0} before it.
  for (const char* text :
       {"{0} of {1}", "{0} {", "{0} }", "{0} {}", "{0} {-1}", "{0} {0,x}", "{0} {0,99999999}", "{0} {0:D}"}) {
    EXPECT_EQ(WithArguments(text, arguments), text);
  }
}

}  // namespace
}  // namespace kestrow
