/*
 * Checks the way from text to pictures: which font takes a character, which glyphs shaping yields,
 * and how emoji land on a texture page. Most tests use the shared font set and so depend on the
 * fonts it loads. Emoji pixels may be decoded on another thread, so the tests call
 * WriteThoseMadeElsewhere before they read a page.
 */
#include <gmock/gmock.h>

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/render/sprite_atlas.h"
#include "engine/text/emoji.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "engine/text/unicode.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

// Ids come in drawing order, character by character, so a test can see reordering and changed
// letter forms.
std::vector<std::uint32_t> GlyphsOf(std::string_view text) {
  std::vector<std::uint32_t> ids;
  for (const ShapedCharacter& character : ShapeText(PlainText(text))) {
    for (const RunGlyph& glyph : character.glyphs) ids.push_back(glyph.id);
  }
  return ids;
}

TEST(Fonts, OnlyTheMainFontMustBeInstalled) {
  // The first family is the main one; that the second is installed does not make up for it.
  EXPECT_THROW(FontSet({{.family = "No Such Font"}, {.family = "Noto Sans"}}, {}), FatalError);

  FontSet fonts({{.family = "M PLUS 2"}, {.family = "No Such Font"}, {.family = "Noto Sans Thai"}}, {});
  EXPECT_EQ(fonts.FontFor(U"a"), &fonts.Main());
  EXPECT_NE(fonts.FontFor(U"ก"), nullptr);
  EXPECT_EQ(fonts.FontFor(U"🎁"), nullptr);
}

TEST(Fonts, NameEachMissingCharacterOnce) {
  // Listed in order of first appearance. The space, the line break and the joined emoji are not
  // reported.
  EXPECT_THAT(MissingCharacters("a𓀀 b\nሀ𓀀👮‍♀️"), ElementsAre("𓀀", "ሀ"));
}

TEST(Fonts, SymbolsAreLettersUnlessAskedForAsEmoji) {
  FontSet& fonts = FontSet::Shared();
  for (const auto* letter : {U"1", U"▶", U"∞"}) EXPECT_FALSE(fonts.FontFor(letter)->IsColor());
  // U+FE0F asks for the picture form; the star needs no such request, being a picture by default.
  for (const auto* emoji : {U"1\uFE0F\u20E3", U"▶\uFE0F", U"⭐"}) EXPECT_TRUE(fonts.FontFor(emoji)->IsColor());
}

TEST(Shaping, HebrewAndArabicAreNeitherTurnedRoundNorJoined) {
  // Each letter must keep the glyph it has alone, in the order it is stored.
  EXPECT_THAT(GlyphsOf("אב"), ElementsAre(GlyphsOf("א").at(0), GlyphsOf("ב").at(0)));
  EXPECT_THAT(GlyphsOf("سم"), ElementsAre(GlyphsOf("س").at(0), GlyphsOf("م").at(0)));
}

TEST(Shaping, DevanagariPutsTheShortIBeforeItsConsonant) {
  // The vowel sign is stored second but drawn first. Its own id is left open, since shaped alone
  // it may come out differently.
  EXPECT_THAT(GlyphsOf("कि"), ElementsAre(testing::_, GlyphsOf("क").at(0)));
}

TEST(Emoji, AreSquareSpritesOnOneTexture) {
  const Sprite gift = EmojiSprite("🎁");
  EXPECT_EQ(gift.PixelSize(), Vec2(128));
  EXPECT_EQ(gift, EmojiSprite("🎁"));
  EXPECT_EQ(EmojiSprite("⚙"), EmojiSprite("⚙\uFE0F"));

  const Sprite heart = EmojiSprite("❤️");
  EXPECT_EQ(heart.texture, gift.texture);
  SpriteAtlas::WriteThoseMadeElsewhere();  // As a frame does before it draws.
  const Vec2 middle = heart.uv.Center() * heart.texture->Size();
  const Pixel red = heart.texture->Pixels().At(middle.x, middle.y);
  // A page still blank would give 0 > 0 and fail, as would red and blue swapped.
  EXPECT_GT(red.r, 2 * red.b);
}

// An emoji's place on its page is taken by its measure, and its picture decoded on another thread.
TEST(Emoji, AreMeasuredAsDrawnAndWrittenOnTheirPageAsDrawn) {
  const Font& font = FontSet::Shared().Emoji();
  for (const char* emoji : {"🎁", "❤️", "👮‍♀️", "👍🏽", "🇹🇷", "🏍️", "⚙"}) {
    // A sequence of several code points must shape into a single glyph, so the first is the whole
    // emoji.
    const std::uint32_t glyph = font.Shape(DecodeUtf8(emoji)).front().id;
    const GlyphPicture drawn = font.Draw(glyph);
    const GlyphMeasure measure = font.Measure(glyph);
    EXPECT_EQ(measure.pixels, glm::ivec2(drawn.pixels.Width(), drawn.pixels.Height())) << emoji;
    EXPECT_EQ(measure.bounds, drawn.bounds) << emoji;

    const AtlasGlyph& packed = FindGlyph(font, glyph);
    SpriteAtlas::WriteThoseMadeElsewhere();
    // Rounded, because uv times size can fall just short of a whole pixel and cutting it off would
    // shift the comparison by one.
    const glm::ivec2 corner(glm::round(packed.sprite.uv.min * packed.sprite.texture->Size()));
    const Bitmap& page = packed.sprite.texture->Pixels();
    int differ = 0;
    for (int y = 0; y < drawn.pixels.Height(); ++y) {
      for (int x = 0; x < drawn.pixels.Width(); ++x)
        differ += page.At(corner.x + x, corner.y + y) != drawn.pixels.At(x, y);
    }
    EXPECT_EQ(differ, 0) << emoji;
    EXPECT_EQ(packed.bounds, drawn.bounds) << emoji;
  }
}

TEST(Emoji, WhatIsNotOnePictureIsReported) {
  int errors = 0;
  const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  for (const char* good : {"👮‍♀️", "👍🏽", "🇹🇷"}) EXPECT_NE(EmojiSprite(good), EmojiSprite("❓"));
  // Empty text, a letter and two emoji each give the question mark and log one error, hence 3; the
  // good ones log none.
  for (const char* bad : {"", "a", "🎁🎁"}) EXPECT_EQ(EmojiSprite(bad), EmojiSprite("❓"));
  EXPECT_EQ(errors, 3);
}

}  // namespace
}  // namespace kestrow
