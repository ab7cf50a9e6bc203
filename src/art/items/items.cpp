/*
 * The catalogue of items, with lookup by key or by text id, and the ways to show one. The table is
 * fixed when the program is compiled, and lookups return references into it, so these stay valid
 * for as long as the program runs. AddItem measures a model and scales it to the size asked for,
 * and ItemPicture draws the result of AddItem at its default size.
 */
#include "art/items/items.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "art/items/item_shapes.h"
#include "engine/render/model_picture.h"

namespace kestrow::items {
namespace {

// Names for the last column of the table, where a bare true or false would say little.
constexpr bool kHarmful = true, kHarmless = false;

// A new item is one row. Names below 19000 were the X-ray's before there was a catalogue.
constexpr Item kItems[] = {
    // Everyday things.
    {"tShirt", 91, Shirt, kHarmless},
    {"headphones", 92, Headphones, kHarmless},
    {"camera", 93, Snapper, kHarmless},
    {"sunglasses", 94, Sunglasses, kHarmless},
    {"laptop", 95, Laptop, kHarmless},
    {"duck", 96, Duck, kHarmless},
    {"trainer", 97, Trainer, kHarmless},
    {"socks", 98, Socks, kHarmless},
    {"toothbrush", 99, Toothbrush, kHarmless},
    {"banana", 100, Banana, kHarmless},
    {"hairDryer", 106, HairDryer, kHarmless},
    {"teddy", 702, Teddy, kHarmless},
    {"diamond", 19012, FromPocketSize<Diamond>, kHarmless},
    {"cash", 19013, FromPocketSize<Cash>, kHarmless},
    {"sprayCan", 19014, FromPocketSize<SprayCan>, kHarmless},
    {"fish", 19015, FromPocketSize<Fish>, kHarmless},
    {"gnome", 19016, FromPocketSize<Gnome>, kHarmless},
    {"keys", 19017, FromPocketSize<Keys>, kHarmless},
    {"sandwich", 19018, FromPocketSize<Sandwich>, kHarmless},
    {"trophy", 19019, FromPocketSize<Trophy>, kHarmless},
    {"ring", 19008, FromPocketSize<FingerRing>, kHarmless},
    {"doughnut", 19020, FromPocketSize<Snack>, kHarmless},
    {"pacifier", 19000, Pacifier, kHarmless},
    {"calculator", 19001, Calculator, kHarmless},
    {"burger", 19002, Burger, kHarmless},
    {"lipstick", 19003, Lipstick, kHarmless},
    {"pizza", 19004, PizzaSlice, kHarmless},
    {"tomato", 19005, Tomato, kHarmless},
    {"cup", 19006, Mug, kHarmless},
    {"train", 19007, ToyTrain, kHarmless},
    {"sugar", 704, SugarCubes, kHarmless},
    {"waterBottle", 700, WaterBottle, kHarmless},
    {"stone", 705, Stone, kHarmless},
    // Things that one may not carry.
    {"pistol", 102, Pistol, kHarmful},
    {"bomb", 103, Bomb, kHarmful},
    {"sword", 105, Sword, kHarmful},
    {"dynamite", 107, Dynamite, kHarmful},
    {"grenade", 110, Grenade, kHarmful},
    {"pills", 261, Pills, kHarmful},
    {"stowaway", 707, Stowaway, kHarmful},
    {"snake", 924, Snake, kHarmful},
    {"crown", 925, Crown, kHarmful},
    {"axe", 926, Axe, kHarmful},
    {"knife", 19009, Knife, kHarmful},
    {"rifle", 19010, Rifle, kHarmful},
    {"saw", 19011, Saw, kHarmful},
    {"bullets", 703, Bullets, kHarmful},
};

// Searches row by row, comparing the member that `projection` names. The first match wins, so a
// key or text id used twice would hide the later row. An unknown key "spoon" throws with the text
// "no item has the key spoon".
template <class Key>
const Item& Find(Key key, auto projection, std::string_view what) {
  const auto item = std::ranges::find(kItems, key, projection);
  if (item == std::end(kItems)) throw std::invalid_argument(fmt::format("no item has the {} {}", what, key));
  return *item;
}

}  // namespace

std::span<const Item> Catalogue() { return kItems; }

const Item& ItemNamed(std::string_view key) { return Find(key, &Item::key, "key"); }
const Item& ItemWithText(int nameId) { return Find(nameId, &Item::nameId, "name"); }

Node& AddItem(Node& parent, const Item& item, float size, const Pose& pose) {
  // Holds copies of the item and the size, so it does not depend on the caller's variables.
  const auto make = [item, size](Model& m) {
    // A trial build finds the model's longest side. A model 2 long, asked for at size 0.5, is
    // scaled by 0.25. `make` therefore runs twice and must give the same shape both times, and
    // that shape needs some extent, since its longest side is the divisor.
    Model probe;
    item.make(probe);
    const Vec3 sides = probe.Build().ComputeBounds().Size();
    m.Group().Scale(size / std::max({sides.x, sides.y, sides.z})).Add(item.make);
  };
  // The size is built into the mesh, so it has to be part of the name, or two sizes would share
  // one mesh.
  return AddModel(parent, fmt::format("items/{}/{}", item.key, size), make, pose);
}

Sprite ItemPicture(const Item& item) {
  // Items face -z, so a yaw of 180 would look straight at them; the other 20 degrees and the pitch
  // show their depth.
  const PictureOptions threeQuarter{.width = 256, .height = 256, .yaw = 200, .pitch = 12, .margin = 0.06f};
  const auto build = [item](Node& node) { AddItem(node, item).Require<MeshRenderer>().castsShadow = false; };
  return PictureOf(fmt::format("items/{}", item.key), build, threeQuarter);
}

}  // namespace kestrow::items
