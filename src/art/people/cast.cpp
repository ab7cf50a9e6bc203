/*
 * Reads outfits from three assets and hands them out by index or id. Each group is read at its
 * first use and then kept, so references into it stay valid while the program runs. A recast
 * officer is a changed copy, and the stored outfit stays as it was.
 */
#include "art/people/cast.h"

#include "art/model/palette.h"
#include "engine/data/record.h"

namespace kestrow {
namespace {

std::vector<Outfit> ReadOutfits(std::string_view asset) {
  std::vector<Outfit> outfits;
  for (const auto& [id, record] : Record::Load(asset).Fields()) outfits.push_back(ReadOutfit(id, record));
  return outfits;
}

const std::vector<Outfit>& Officers() {
  static const std::vector<Outfit> kOfficers = ReadOutfits("people/officers.json");
  return kOfficers;
}

Outfit Recast(Outfit outfit, Color skin) {
  outfit = outfit.WithSkin(skin);
  for (Garment& garment : outfit.wear) {
    // Compares with the old brows, so this loop must run before they change below.
    if (garment[0] == outfit.features.brows) garment.colors[0] = palette::kHairBlack;
  }
  outfit.features.brows = palette::kHairBlack;
  outfit.features.eyes = palette::kBrown;
  return outfit;
}

}  // namespace

Outfit OfficerOutfit(int index, int skin) {
  const Outfit& outfit = Officers().at(index);
  const bool starter = index == 0 || index == 7;
  if (!starter || (skin != 1 && skin != 2)) return outfit;
  return Recast(outfit, skin == 1 ? palette::kSkinDark : palette::kSkinGolden);
}

const Outfit& CaptainOutfit() { return OutfitNamed("captain"); }

const std::vector<Outfit>& Civilians() {
  static const std::vector<Outfit> kCivilians = ReadOutfits("people/civilians.json");
  return kCivilians;
}

const std::vector<Outfit>& Extras() {
  static const std::vector<Outfit> kExtras = ReadOutfits("people/extras.json");
  return kExtras;
}

const Outfit& CivilianOutfit(int number) {
  const int count = static_cast<int>(Civilians().size());
  // A remainder keeps its sign in C++: with 10 outfits, -3 stays -3 and then becomes 7. The list
  // must not be empty.
  return Civilians()[(number % count + count) % count];
}

const Outfit& OutfitNamed(std::string_view id) {
  // The first match wins, so an id among the extras hides the same id in later groups.
  for (const auto* group : {&Extras(), &Civilians(), &Officers()}) {
    if (const auto found = std::ranges::find(*group, id, &Outfit::id); found != group->end()) return *found;
  }
  throw std::out_of_range("nobody is called " + std::string(id));
}

}  // namespace kestrow
