#include "art/items/items.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

/// What a tablet makes of the picture: its shape alone, dark on pale.
Bitmap Silhouette(const Bitmap& picture) {
  Bitmap shadow(picture.Width(), picture.Height(), palette::kMist);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const float a = picture.At(x, y).a / 255.0f;
      const Pixel under = shadow.At(x, y);
      const auto mix = [a](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(from + (to - from) * a);
      };
      shadow.At(x, y) = {mix(under.r, 0x1d), mix(under.g, 0x22), mix(under.b, 0x38), 255};
    }
  }
  return shadow;
}

// Each item three ways: the picture that screens show, that picture as a silhouette, and the model in the
// light of a level from another side.
const Sheet kItems("items", [](Studio& studio) {
  int inRow = 0;
  for (const items::Item& item : items::Catalogue()) {
    const Bitmap& picture = items::ItemPicture(item).texture->Pixels();
    studio.Add(std::string(item.key), picture);
    studio.Add("", Silhouette(picture));
    studio.Photo("", [&item](Node& n) { items::AddItem(n, item); },
                 {.width = 256, .height = 256, .yaw = 150});
    if (++inRow % 2 == 0) studio.NewRow();
  }
});

}  // namespace
}  // namespace kestrow::gallery
