/*
 * Takes text through markup, shaping, layout and quads, and checks the result of each stage. The
 * helpers run the stages in that order, since a layout needs shaped text and quads need both. Box
 * widths are measured from the text itself, so expected sizes follow from ratios rather than from
 * a font's metrics.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/emoji.h"
#include "engine/text/text_quads.h"
#include "engine/text/unicode.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

TextLayout LayOut(std::string_view text, Vec2 box, TextFormat format = {}) {
  return LayOutText(ShapeText(ParseMarkup(text, format.size)), format, {{}, box});
}

// An empty box sets no limit, so this is the natural width at the format's own size.
float WidthOf(std::string_view text) { return LayOut(text, {}).bounds.Size().x; }

/// The lines of `text` in a box just wide enough for `widest`.
std::vector<std::string> Lines(std::string_view text, std::string_view widest) {
  // With shrinkTo at 1 the size cannot give way, so the text has to wrap.
  const TextLayout layout = LayOut(text, {WidthOf(widest), 0}, {.shrinkTo = 1});
  const std::u32string codes = DecodeUtf8(text);
  std::vector<std::string> lines;
  size_t i = 0;
  for (const std::u32string_view character : SplitCharacters(codes)) {
    // Characters on one line share their pen's height, so a change of it starts the next line. A
    // line break belongs to the line that it ends.
    if (i == 0 || layout.places[i].pen.y != layout.places[i - 1].pen.y) lines.emplace_back();
    lines.back() += EncodeUtf8(character);
    ++i;
  }
  return lines;
}

std::vector<TextQuad> Quads(std::string_view markup, TextPaint paint = {}, float size = 48) {
  const auto text = ShapeText(ParseMarkup(markup, size));
  return MakeTextQuads(text, LayOutText(text, {.size = size}, {}), paint);
}

TEST(Markup, TagsNestAndWhatIsNoTagStays) {
  const StyledText text =
      ParseMarkup("<color=#f00>a<size=20><color=#00ff0080>b</color></size>c</color>d", 40);
  EXPECT_EQ(text.codes, U"abcd");
  const Emphasis red{.color = Rgb(0xff0000)};
  // Size 20 within 40 is a scale of 0.5, and hex 80 is an alpha of 128 / 255. Once the inner tags
  // close, c is plain red again.
  EXPECT_THAT(text.emphasis, ElementsAre(red, Emphasis{.color = Rgb(0x00ff00, 128 / 255.0f), .scale = 0.5f},
                                         red, Emphasis{}));

  for (const char* plain : {"1 < 2 > 0", "<color=nope>", "<size=>", "<sprite=-1>", "<", "<br"}) {
    EXPECT_EQ(EncodeUtf8(ParseMarkup(plain, 40).codes), plain);
  }
  // A closing tag without an opening one vanishes, a lone < before a tag stays, and an invalid
  // byte becomes U+FFFD.
  EXPECT_EQ(ParseMarkup("</color>a<<br>\xff", 40).codes, U"a<\n\uFFFD");
}

TEST(TextLayout, WrapsWhereEachScriptAllows) {
  EXPECT_THAT(Lines("Open the bag now", "Open the"), ElementsAre("Open the ", "bag now"));
  EXPECT_THAT(Lines("a\n\nb", "a b c"), ElementsAre("a\n", "\n", "b"));
  EXPECT_THAT(Lines("เปิดกระเป๋า", "เปิดกระเ"), ElementsAre("เปิด", "กระเป๋า"));
  // Four kana would fit, but the full stop may not begin a line, so it takes the one before it
  // along. The Thai above breaks between words, though no space marks them.
  EXPECT_THAT(Lines("あいうえ。お", "あいうえ"), ElementsAre("あいう", "え。お"));
}

TEST(TextLayout, RightToLeftLinesShrinkRatherThanWrap) {
  // The box holds two of the three words, yet the only second line comes from the tag.
  const TextLayout layout = LayOut("אבג דהו זחט<br>יכל", {WidthOf("אבג דהו"), 500});
  EXPECT_EQ(layout.lineCount, 2);
  EXPECT_FALSE(layout.overflows);
}

TEST(TextLayout, AlignsLinesWithoutTheirTrailingSpaces) {
  const Vec2 box(400, 200);
  EXPECT_TRUE(Approximately(LayOut("Hi ", box).bounds.Center() / box, Vec2(0.5f)));
  const TextLayout corner =
      LayOut("Hello <br>i", box, {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top});
  EXPECT_TRUE(Approximately(corner.bounds.max / box, Vec2(1)));
  // Place 4 is the "o" of "Hello"; the space after it hangs beyond the right edge.
  EXPECT_NEAR(corner.places[4].pen.x + corner.places[4].width, 400, 0.01f);
  EXPECT_NEAR(corner.places.back().pen.x + corner.places.back().width, 400, 0.01f);
}

TEST(TextLayout, ShrinksBeforeItCutsAWordAndReportsWhatStillDoesNotFit) {
  const float width = WidthOf("Kofferkontrolle");
  const TextLayout shrunk = LayOut("Kofferkontrolle", {width * 0.75f, 500});
  EXPECT_EQ(shrunk.lineCount, 1);
  // Three quarters of the width needs 0.75 * 48 = 36.
  EXPECT_NEAR(shrunk.fontSize, 36, 0.5f);
  EXPECT_FALSE(shrunk.overflows);

  const TextLayout cut = LayOut("Kofferkontrolle", {width * 0.4f, 500});
  // Fitting 0.4 of the width would need 19.2, below the smallest of 24, half of 48. The word is
  // then cut in two, which counts as overflowing.
  EXPECT_EQ(cut.fontSize, 24);
  EXPECT_EQ(cut.lineCount, 2);
  EXPECT_TRUE(cut.overflows);

  EXPECT_TRUE(LayOut("a<br>b", {500, 60}, {.shrinkTo = 1}).overflows);
  EXPECT_TRUE(LayOut("a b c", {20, 500}, {.wrap = false}).overflows);
  // A box exactly as wide as the word and as high as its size must not shrink it.
  EXPECT_EQ(LayOut("Kofferkontrolle", {width, 48}).fontSize, 48);
}

TEST(TextLayout, ALittleTooLongShrinksToStayOnOneLineButNotBelowItsSmallest) {
  const Vec2 box{WidthOf("Open the bag now") * 0.9f, 500};
  const TextLayout shrunk = LayOut("Open the bag now", box);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.fontSize, 48 * 0.9f, 0.5f);

  // One line would need 0.9 * 48 = 43.2, just below 44, so it wraps at full size instead.
  const TextLayout wrapped = LayOut("Open the bag now", box, {.smallestOnOneLine = 44});
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_EQ(wrapped.fontSize, 48);
  // A world label's size is a length in the world, far below a smallest meant for the screen.
  const float worldWidth = LayOut("Open the bag now", {}, {.size = 1}).bounds.Size().x;
  EXPECT_EQ(
      LayOut("Open the bag now", {worldWidth * 0.9f, 5}, {.size = 1, .smallestOnOneLine = 32}).lineCount, 1);
}

TEST(TextQuads, EverySizeAndOutlineSharesOnePictureOfALetter) {
  const TextQuad small = Quads("A", {}, 20).at(0);
  const auto large = Quads("AA", {.outline = {.width = 0.1f, .drop = 0.1f}}, 300);
  // Three quads a letter, with the two letters themselves last.
  ASSERT_EQ(large.size(), 6u);
  EXPECT_EQ(large.back().sprite, small.sprite);
  // Both outlines lie behind both letters, or one letter's outline would cut into its neighbour.
  EXPECT_EQ(large[3].color, kBlack);
  EXPECT_EQ(large[4].color, kWhite);
}

TEST(TextQuads, HiddenCharactersKeepTheirRoomAndPicturesAreNotTinted) {
  // Must come before the markup is used, as <sprite=0> refers to this list by index.
  SetInlineSprites({EmojiSprite("💎")});
  const char* text = "<color=red>f</color>i<sprite=0>👮‍♀️";
  const auto all = Quads(text, {.color = Rgb(0x0000ff, 0.5f)});
  ASSERT_EQ(all.size(), 4u);
  // The tag replaces the paint's blue but keeps its alpha of 0.5. Pictures take the alpha alone.
  EXPECT_EQ(all[0].color, Rgb(0xff0000, 0.5f));
  EXPECT_EQ(all[2].sprite, EmojiSprite("💎"));
  EXPECT_EQ(all[3].color, kWhite.WithAlpha(0.5f));
  for (int visible = 0; visible < 4; ++visible) {
    const auto some = Quads(text, {.visibleCharacters = visible});
    ASSERT_EQ(std::ssize(some), visible);
    // Places come from the whole text, so nothing moves as more of it appears. The joined emoji
    // counts as one character.
    for (int i = 0; i < visible; ++i) EXPECT_EQ(some[i].rect, all[i].rect);
  }
}

}  // namespace
}  // namespace kestrow
