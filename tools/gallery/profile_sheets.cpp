/*
 * Draws the avatars in their frames, once for each avatar and once for each frame. Both sheets
 * compose their pictures through Framed.
 */
#include "art/profile/avatars.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

Bitmap Framed(int avatar, int frame) {
  const Bitmap& face = AvatarPicture(avatar).texture->Pixels();
  const Bitmap& rim = AvatarFramePicture(frame).texture->Pixels();
  Bitmap picture(rim.Width(), rim.Height(), Rgb(0xdde6f8));
  // Centres the face in the rim: a 200 wide face in a 256 wide rim starts at 28. The rim goes on
  // last, to cover the face's edges.
  picture.Blend(face, (rim.Width() - face.Width()) / 2, (rim.Height() - face.Height()) / 2);
  picture.Blend(rim, 0, 0);
  return picture;
}

const Sheet kAvatars("avatars", [](Studio& studio) {
  for (int i = 0; i < kAvatarCount; ++i) studio.Add(std::to_string(i), Framed(i, i % 2).Shrunk(2));
});

const Sheet kFrames("frames", [](Studio& studio) {
  for (int shrink : {1, 4}) {
    for (int i = 0; i < kAvatarFrameCount; ++i)
      studio.Add(std::to_string(i), Framed(i * 3 + 4, i).Shrunk(shrink));
    studio.NewRow();
  }
});

}  // namespace
}  // namespace kestrow::gallery
