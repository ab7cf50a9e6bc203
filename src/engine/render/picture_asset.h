#pragma once

#include <string>

#include "engine/render/model_picture.h"

namespace kestrow {

/// A model's picture that ships with the game. The build draws it once with this same renderer, into
/// `pictures/NAME.pam` among the assets (`kestrow-pictures`), so that the game reads it instead of drawing it
/// while a player waits.
struct PictureAsset {
  std::string name;
  NodeTemplate build;  ///< As for `PictureOf`.
  PictureOptions options;
};

/// The shipped file's picture, read at once. Should the file be missing, unreadable or of another size, the
/// picture is drawn instead when first shown, as the build would have drawn it. Kept for the life of the
/// process.
Sprite ShippedPicture(const PictureAsset& asset);
/// Begins to read the shipped file on another thread, for a `ShippedPicture` of it soon to come, unless that
/// is kept already.
void ReadShippedPictureAhead(const PictureAsset& asset);

/// What the build writes: the picture drawn afresh. Needs a current GL context.
Bitmap DrawPicture(const PictureAsset& asset);

/// The file's name among the assets.
std::string PictureFile(const PictureAsset& asset);

}  // namespace kestrow
