/*
 * Checks labels at two levels: the layout figures that they report, and the pixels that they leave
 * in a drawn frame. The drawing tests put blue paper behind the text where they need to tell ink
 * from background.
 */
#include "engine/ui/label.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

class LabelTest : public DrawingFixture {
 protected:
  Node& canvas = AddCanvas(root, "Canvas");
};

// No frame runs here, so each figure must take in the changes made just before it is read.
TEST_F(LabelTest, FollowsEveryChangeOfTextFormatAndRect) {
  Label& label = AddLabel(canvas, "Label", {.size = {900, 50}}, "<size=50%>Open</size> the bag");
  EXPECT_EQ(label.CharacterCount(), 12);
  label.markup = false;
  // Tags now count as text: 10 for the opening one, 4, 7 for the closing one and 8 make 29.
  EXPECT_EQ(label.CharacterCount(), 29);
  label.SetText("Open the bag");
  EXPECT_EQ(label.Layout().places.size(), 12u);
  EXPECT_EQ(label.Layout().fontSize, 48);

  label.GetRect().SetWidth(label.PreferredSize().x * 0.8f);
  EXPECT_LT(label.Layout().fontSize, 48);
  EXPECT_FALSE(label.Overflows());
  // The text may no longer shrink to fit, so at 80% of its width it breaks into lines and needs
  // more height.
  label.format.shrinkTo = 1;
  EXPECT_TRUE(label.Overflows());
  label.GetRect().SetHeight(label.PreferredSize().y);
  EXPECT_FALSE(label.Overflows());

  label.markup = true;
  label.SetText("a𓀀<sprite=7>");
  // The tag is listed first although the letter stands before it in the text.
  EXPECT_THAT(label.MissingGlyphs(), ElementsAre("<sprite=7>", "𓀀"));
}

TEST_F(LabelTest, DrawsALetterOverItsOutlineAndShadowWithSharpEdgesAtAnyScale) {
  AddShape(canvas, "Paper", Stretched(), {.fill = kBlue});
  // Scaled by ten, the size is 400 units and a tenth of it is 40. The outline thus ends near 146 +
  // 40 = 186 on both sides, and the shadow reaches 40 further down, to about 226.
  const TextStyle style{.format = {.size = 40}, .color = kRed, .outline = {0.1f, 0.1f, kGreen}};
  Label& label = AddLabel(canvas, "Label", {}, "I", style);
  label.GetNode().SetLocalScale(10);
  const Bitmap& frame = DrawFrame();

  // The letter reaches 146 units up and down from the middle.
  const auto colorAt = [&](float y) { return ColorAt({540, 960 + y}); };
  for (const float y : {0, 140, -140}) EXPECT_THAT(colorAt(y), LooksLike(kRed)) << y;
  for (const float y : {152, 180, -152, -220}) EXPECT_THAT(colorAt(y), LooksLike(kGreen)) << y;
  for (const float y : {192, -232}) EXPECT_THAT(colorAt(y), LooksLike(kBlue)) << y;
  int blended = 0;
  // Counts pixels whose green is neither none nor full. The row crosses four edges, into and out
  // of the outline and the letter, so a sharp edge blends one pixel at most, and some blending
  // must be there.
  for (int x = 0; x < frame.Width(); ++x) blended += frame.At(x, 480).g % 255 != 0;
  EXPECT_THAT(blended, testing::AllOf(testing::Gt(0), testing::Le(4)));

  label.visibleCharacters = 0;
  DrawFrame();
  EXPECT_THAT(colorAt(0), LooksLike(kBlue));
}

TEST_F(LabelTest, DrawsEveryScriptThatTheGameSpeaks) {
  AddShape(canvas, "Paper", Stretched(), {.fill = kBlue});
  Label& label = AddLabel(canvas, "Label", Stretched());
  for (const char* letters :
       {"ăâđêôơưẮẦẨẪẬỹ", "çğıİöşüƏə", "ąłőűřůțșʻ«»¿¡„“", "ӘҒҚҢӨҰҮҺІЇЄҐёЖ", "한국어", "かなカナー警察、。！",
        "น้ำที่ปู่", "क्षत्रज्ञ।ड़", "שָׁלוֹם", "\ufee1\ufefc\ufeb3\u064e؟،", "∞", "🎁👮‍♀️"}) {
    label.SetText(letters);
    EXPECT_THAT(label.MissingGlyphs(), testing::IsEmpty());
    // Glyph 0 is what a font gives for a character it lacks, so shaping must never fall back on
    // it.
    for (const ShapedCharacter& character : ShapeText(PlainText(letters))) {
      for (const RunGlyph& glyph : character.glyphs) EXPECT_NE(glyph.id, 0u) << letters;
    }
    EXPECT_GT(std::ranges::count_if(DrawFrame().Pixels(), [](Pixel pixel) { return pixel.r > 128; }), 30)
        << letters;
  }
}

TEST_F(LabelTest, StandsInTheWorld) {
  root.AddChild("Camera").Add<Camera>();
  AddWorldLabel(root, "Sign", {.position = {0, 0, 3}}, {2, 1}, "I.", {.format = {.size = 1}, .color = kRed});
  DrawFrame();
  EXPECT_THAT(ColorAt({440, 1050}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({640, 1050}), testing::Not(LooksLike(kRed)));
}

}  // namespace
}  // namespace kestrow
