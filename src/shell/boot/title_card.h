#pragma once

#include "engine/base/handle.h"
#include "engine/render/picture_asset.h"

namespace kestrow {

class Node;
class Slider;

struct TitleCard {
  Handle<Node> node;  ///< Covers the screen and takes every touch.
  Handle<Slider> bar;
};

/// The officers and the dog on the title card's street. They ship with the game, drawn by the build, since
/// drawing them would be most of the work of the game's first frames.
std::vector<PictureAsset> TitleCardPictures();

/// The logo over the squad and a progress bar. The boot scene and the splash show the same one, so the change
/// of scene cannot be seen; only the first makes an entrance.
TitleCard AddTitleCard(Node& canvas, bool makesEntrance);

}  // namespace kestrow
