/*
 * Compares two shortcuts for making the smaller levels of a picture with making them in full. One
 * remakes only the rows that a patch touches, reading a band of the large picture; the other is
 * told how many rows are in use and that the rest are clear. Seeded noise fills the pictures, so a
 * row that is missed or misplaced shows up as a difference in pixels.
 */
#include "engine/render/mip_levels.h"

#include <random>

#include <gtest/gtest.h>

namespace kestrow {
namespace {

MipLevel Noise(int width, int height, std::mt19937& random) {
  MipLevel level{width, height};
  level.pixels.resize(static_cast<std::size_t>(width) * height);
  for (Pixel& pixel : level.pixels) {
    const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
    // Braces evaluate their calls from left to right, so a seed gives the same pixels on every
    // run.
    pixel = {byte(), byte(), byte(), byte()};
  }
  return level;
}

/// The rows of `whole` that the smaller levels of a change to `changed` read, as a texture would hold them.
MipLevel Band(const MipLevel& whole, RowSpan read) {
  // The band keeps the full picture's size and notes its first row, so rows are still asked for by
  // their place in the whole picture.
  MipLevel band{whole.width, whole.height, read.top};
  band.pixels.assign(whole.Row(read.top), whole.Row(read.bottom));
  return band;
}

TEST(MipLevels, RowsMadeAgainAfterAPatchMatchEveryLevelMadeAfresh) {
  std::mt19937 random(5);
  struct Case {
    int width, height;
    RowSpan changed;
  };
  // A span leaves out its bottom row: {10, 11} is row 10 alone. In the last case, row 16 of 17 is
  // left without a partner when rows are taken in pairs.
  for (const Case& test : std::initializer_list<Case>{{64, 64, {10, 11}},  // even all the way down
                                                      {64, 64, {0, 64}},
                                                      {48, 40, {33, 40}},  // odd from the fourth level
                                                      {13, 7, {2, 5}},     // odd at once
                                                      {9, 1, {0, 1}},      // a single row
                                                      {30, 17, {16, 17}}}) {
    MipLevel picture = Noise(test.width, test.height, random);
    // Made before the patch goes in, so these levels are out of date until RemakeRows mends them
    // in place.
    std::vector<MipLevel> kept = SmallerLevels(picture, test.height);
    const MipLevel patch = Noise(test.width, test.changed.bottom - test.changed.top, random);
    std::ranges::copy(patch.pixels, picture.Row(test.changed.top));

    const RowSpan read = RowsToRead(test.height, test.changed);
    EXPECT_LE(read.top, test.changed.top);
    EXPECT_GE(read.bottom, test.changed.bottom);
    const std::vector<RowSpan> made = RemakeRows(Band(picture, read), test.changed, kept);
    const std::vector<MipLevel> fresh = SmallerLevels(picture, test.height);
    ASSERT_EQ(kept.size(), fresh.size());
    ASSERT_EQ(made.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(kept[i].pixels, fresh[i].pixels) << test.width << "x" << test.height << ", level " << i + 1;
    }
    // Only a few rows of a large level are made again.
    if (test.width == 64 && test.changed.bottom - test.changed.top == 1) {
      // Rows 10 and 11 of the picture make row 5 of the first smaller level, so one changed row
      // costs one row there.
      EXPECT_EQ(made[0], (RowSpan{5, 6}));
    }
  }
}

TEST(MipLevels, ClearRowsLeftOutStayClearOnEveryLevel) {
  std::mt19937 random(8);
  // With 13 rows in use, the pair of rows 12 and 13 is half noise and half clear, so row 6 of the
  // next level must still be made. With 0 the whole picture is clear, and with 40 nothing is left
  // out.
  for (const int rowsInUse : {0, 1, 13, 40}) {
    MipLevel picture = Noise(48, 40, random);
    std::fill(picture.Row(rowsInUse), picture.Row(40), Pixel{});
    const std::vector<MipLevel> quick = SmallerLevels(picture, rowsInUse), whole = SmallerLevels(picture, 40);
    ASSERT_EQ(quick.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
      EXPECT_EQ(quick[i].pixels, whole[i].pixels) << rowsInUse << ", level " << i + 1;
  }
}

}  // namespace
}  // namespace kestrow
