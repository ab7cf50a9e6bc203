/*
 * Draws portraits of people for use as avatars, from a list of records. ReadAvatar turns a record
 * into an outfit, a face and a background; Picture renders the posed figure, and PutOnBackdrop
 * then paints behind it and cuts round corners. The list's order is the index that AvatarPicture
 * takes.
 */
#include "art/profile/avatars.h"

#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"

namespace kestrow {
namespace {

constexpr int kPixels = 256;

struct Avatar {
  Outfit outfit;
  Expression expression;
  Color background;
  bool rays;
};

Avatar ReadAvatar(const Record& record) {
  const std::optional<Expression> expression = ExpressionNamed(record["face"].Text());
  // The dereference below relies on Fail not returning.
  if (!expression) record["face"].Fail("no expression has that name");
  return {OutfitNamed(record["who"].Text()), *expression, palette::Read(record["on"]),
          record["rays"].Bool(false)};
}

/// At a point measured from the middle, in sides.
Color Backdrop(const Avatar& avatar, Vec2 point) {
  // Twelve soft-edged rays, one for each period of the sine round the circle.
  const float ray = avatar.rays ? SmoothStep(-0.12f, 0.12f, std::sin(std::atan2(point.y, point.x) * 12)) : 0;
  return palette::Lighter(avatar.background, 0.55f * SmoothStep(0.7f, 0.1f, Length(point)) + 0.28f * ray);
}

float Coverage(Vec2 point) {
  // Distance to the rounded outline, negative inside. The edge at (0.5, 0) gives 0 and so half
  // coverage; the ramp is one pixel wide.
  const float outside = Length(glm::max(glm::abs(point) - (0.5f - kAvatarCorner), 0.0f)) - kAvatarCorner;
  return Clamp01(0.5f - outside * kPixels);
}

/// The person in front of the backdrop, in a box with round corners.
void PutOnBackdrop(const Avatar& avatar, Bitmap& picture) {
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(kPixels) - 0.5f;
      const Color person = ToColor(picture.At(x, y));
      // The person's alpha is used up as the blend weight, then replaced by the coverage of the
      // box.
      picture.At(x, y) = ToPixel(Lerp(Backdrop(avatar, point), person, person.a).WithAlpha(Coverage(point)));
    }
  }
}

Sprite Picture(const Avatar& avatar, bool facingLeft) {
  const auto build = [avatar](Node& root) {
    AddPosedFigure(root, avatar.outfit, avatar.expression, StanceClip(Stance::Relaxed));
  };
  const float turn = facingLeft ? -1 : 1;
  return PictureOf(build, {.width = kPixels,
                           .height = kPixels,
                           .yaw = 13 * turn,
                           .pitch = 2,
                           .roll = 5 * turn,
                           .focus = PictureFocus{{0, 1.415f, 0}, 0.92f},
                           .lighting = PortraitLighting(),
                           .touchUp = [avatar](Bitmap& picture) { PutOnBackdrop(avatar, picture); }});
}

std::vector<Sprite> AllPictures() {
  std::vector<Sprite> pictures;
  // The size before the push is the new picture's index, so 1, 4, 7 and so on face left.
  for (const Avatar& avatar : Record::Load("people/avatars.json").List(ReadAvatar))
    pictures.push_back(Picture(avatar, pictures.size() % 3 == 1));
  return pictures;
}

}  // namespace

Sprite AvatarPicture(int index) {
  // The first call draws the whole list; later calls just index it.
  static const std::vector<Sprite> kPictures = AllPictures();
  return kPictures.at(index);
}

}  // namespace kestrow
