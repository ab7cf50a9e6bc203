/*
 * Redraws the title card's pictures and compares each, pixel by pixel, with the file shipped among
 * the assets, so a change to the drawing needs the files made again.
 */
#include "shell/boot/title_card.h"

#include "engine/data/assets.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

using TitleCardTest = DrawingFixture;

TEST_F(TitleCardTest, TheBuildShipsItsPicturesAsTheGameWouldDrawThemToThePixel) {
  for (const PictureAsset& picture : TitleCardPictures()) {
    const Bitmap shipped = Bitmap::LoadPam(assets::Folder() / PictureFile(picture));
    const Bitmap drawn = DrawPicture(picture);
    // Equal sizes keep the pixel index below within both pictures.
    ASSERT_EQ(shipped.Width(), drawn.Width()) << picture.name;
    ASSERT_EQ(shipped.Height(), drawn.Height()) << picture.name;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < drawn.Pixels().size(); ++i)
      differing += shipped.Pixels()[i] != drawn.Pixels()[i];
    EXPECT_EQ(differing, 0) << picture.name;
    // Two blank pictures would match too, so more than a tenth must be opaque.
    const auto opaque = std::ranges::count_if(drawn.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    EXPECT_GT(opaque, drawn.Pixels().size() / 10) << picture.name << " shows its model";
  }
}

}  // namespace
}  // namespace kestrow
