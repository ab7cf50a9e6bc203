#include "engine/render/picture_asset.h"

#include <future>
#include <map>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/data/assets.h"

namespace kestrow {
namespace {

std::unordered_map<std::string, Sprite>& Kept() {
  static std::unordered_map<std::string, Sprite> kept;
  return kept;
}

std::map<std::string, std::future<Bitmap>>& ReadAhead() {
  static std::map<std::string, std::future<Bitmap>> files;
  return files;
}

Bitmap Read(const std::string& file) {
  if (auto ahead = ReadAhead().extract(file)) return ahead.mapped().get();
  return Bitmap::LoadPam(assets::Folder() / file);
}

Bitmap ShippedOrDrawn(const PictureAsset& asset) {
  const std::string file = PictureFile(asset);
  if (assets::Exists(file)) {
    try {
      Bitmap shipped = Read(file);
      if (shipped.Width() == asset.options.width && shipped.Height() == asset.options.height) return shipped;
      Log::Error("The picture {} is {} x {} pixels, not {} x {}", file, shipped.Width(), shipped.Height(),
                 asset.options.width, asset.options.height);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  } else {
    Log::Warning("There is no picture {}, so it is drawn", file);
  }
  return DrawPicture(asset);
}

}  // namespace

std::string PictureFile(const PictureAsset& asset) { return "pictures/" + asset.name + ".pam"; }

Bitmap DrawPicture(const PictureAsset& asset) {
  return PictureOf(asset.build, asset.options).texture->Pixels();
}

Sprite ShippedPicture(const PictureAsset& asset) {
  Sprite& picture = Kept()[asset.name];
  if (!picture) {
    // Made as `PictureOf` makes its textures, so that the two cannot be told apart on the screen.
    picture.texture = std::make_shared<Texture>(
        asset.options.width, asset.options.height, [asset] { return ShippedOrDrawn(asset); },
        TextureOptions{.mipmaps = true});
    // Reading it costs no more than a copy, so it is read at once and shows in the first frame that shows
    // it, instead of waiting its turn among the pictures still to be drawn.
    if (assets::Exists(PictureFile(asset))) {
      picture.texture->PaintNow();
      picture.texture->MakeLevelsAside();
    }
  }
  return picture;
}

void ReadShippedPictureAhead(const PictureAsset& asset) {
  const std::string file = PictureFile(asset);
  if (Kept().contains(asset.name) || ReadAhead().contains(file) || !assets::Exists(file)) return;
  ReadAhead().emplace(file, std::async(std::launch::async,
                                       [path = assets::Folder() / file] { return Bitmap::LoadPam(path); }));
}

}  // namespace kestrow
