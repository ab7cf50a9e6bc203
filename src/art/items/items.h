#pragma once

#include <span>
#include <string_view>

#include "art/model/model_cache.h"
#include "engine/render/texture.h"

/// What bags, pockets and bodies hold, harmless or not: each a model, a picture of it and the text id of its
/// name, kept once for every game that shows it.
///
/// Every model shows its best side to -z, stands upright and is about a unit across, centred on its origin; a
/// long thing, such as a sword, may reach two.
namespace kestrow::items {

struct Item {
  std::string_view key;  ///< As records name it: "dynamite".
  int nameId = 0;
  void (*make)(Model&) = nullptr;
  bool harmful = false;  ///< Carrying it through a check makes one guilty.
};

/// In the order of the table, which is the order to show them in.
std::span<const Item> Catalogue();
/// Throw std::invalid_argument for an item that is not in the catalogue.
const Item& ItemNamed(std::string_view key);
const Item& ItemWithText(int nameId);

/// A new child that shows the item's cached mesh, `size` units along its longest side.
Node& AddItem(Node& parent, const Item& item, float size = 1, const Pose& pose = {});
/// Its best side, turned a little to show its depth, on a clear background: drawn when first shown, and kept.
/// Its shape alone reads as the thing, so a tablet may show it as a silhouette.
Sprite ItemPicture(const Item& item);

// Parts from which a heap of the same things is made.

/// One of a pair; `Catalogue`'s socks are two.
void Sock(Model& m, Color color);
void RubberDuck(Model& m, Color color);
/// The catalogue's diamond, cut in any colour, with its flat top in `table`: 0.24 across, pocket-sized.
void Gem(Model& m, Color color, Color table);
/// One round of the catalogue's box of bullets, upright: a brass case with a copper head, 0.43 tall and
/// centred a little above its middle, its base 0.21 below the origin.
void Cartridge(Model& m);

}  // namespace kestrow::items
