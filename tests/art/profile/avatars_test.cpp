/*
 * Samples single pixels of the avatar pictures and their frames to check colour and transparency.
 */
#include "art/profile/avatars.h"

#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

using Avatars = DrawingFixture;

TEST_F(Avatars, EveryIndexHasAPictureWithAFaceInItAndRoundCorners) {
  EXPECT_TRUE(AvatarPicture(kAvatarCount - 1));
  EXPECT_THROW(AvatarPicture(kAvatarCount), std::out_of_range);
  const Bitmap& picture = AvatarPicture(0).texture->Pixels();
  const Pixel chin = picture.At(picture.Width() / 2, picture.Height() * 3 / 4);
  EXPECT_GT(chin.r, chin.b) << "its backdrop is blue";
  EXPECT_EQ(picture.At(2, 2).a, 0);
}

TEST_F(Avatars, EveryFrameCoversTheAvatarsEdgeAndLeavesItsMiddleClear) {
  for (int i = 0; i < kAvatarFrameCount; ++i) {
    const Bitmap& frame = AvatarFramePicture(i).texture->Pixels();
    // The frame is larger than the avatar by kAvatarFrameScale, so the avatar's edge lies middle /
    // scale from the centre: a middle of 100 and a scale of 1.25 would give pixel 180.
    const int middle = frame.Width() / 2, edge = middle + RoundToInt(middle / kAvatarFrameScale);
    EXPECT_EQ(frame.At(middle, middle).a, 0) << i;
    EXPECT_EQ(frame.At(edge, middle).a, 255) << i;
  }
}

}  // namespace
}  // namespace kestrow
