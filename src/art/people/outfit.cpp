/*
 * Reads outfits from records and derives variants of them. ReadOutfit hands each group of fields
 * to a small reader that supplies the defaults, some of which depend on other fields of the same
 * record. The variant methods copy the outfit, extend its id and then alter the copy, so the
 * outfit they are called on stays as it was.
 */
#include "art/people/outfit.h"

#include <sstream>

#include <fmt/core.h>

#include "art/model/palette.h"
#include "art/people/wardrobe/wardrobe.h"
#include "engine/data/record.h"

namespace kestrow {
namespace {

Physique ReadPhysique(const Record& build) {
  // Without a build the member defaults of Physique apply. The named builds set all but the belly,
  // which stays 0 except for "stout".
  if (!build.Exists()) return {};
  return build.Choice<Physique>({
      {"slim",
       {.hips = 0.19f, .waist = 0.165f, .chest = 0.178f, .depth = 0.138f, .arm = 0.062f, .leg = 0.084f}},
      {"curvy",
       {.hips = 0.21f, .waist = 0.16f, .chest = 0.185f, .depth = 0.15f, .arm = 0.063f, .leg = 0.095f}},
      {"stout",
       {.hips = 0.23f,
        .waist = 0.24f,
        .chest = 0.21f,
        .depth = 0.19f,
        .belly = 0.06f,
        .arm = 0.08f,
        .leg = 0.106f}},
      {"brawny",
       {.hips = 0.205f, .waist = 0.195f, .chest = 0.245f, .depth = 0.185f, .arm = 0.097f, .leg = 0.102f}},
  });
}

Cover ReadCover(const Record& cover) {
  if (!cover.Exists()) return Cover::Long;
  return cover.Choice<Cover>({{"none", Cover::None}, {"short", Cover::Short}, {"long", Cover::Long}});
}

std::optional<Color> OptionalColor(const Record& name) {
  return name.Exists() ? std::optional(palette::Read(name)) : std::nullopt;
}

/// Throws std::invalid_argument for a name that the wardrobe or the palette lacks.
Garment ParseGarment(std::string_view text) {
  // The first word is the garment and the rest are its colours in order: "shades ink gold" gives
  // the name "shades" with ink as colour 0 and gold as colour 1.
  std::istringstream words{std::string(text)};
  Garment garment;
  words >> garment.name;
  if (!FindPattern(garment.name)) throw std::invalid_argument("no garment is called " + garment.name);
  for (std::string word; words >> word;) {
    const std::optional<Color> color = palette::Named(word);
    if (!color) throw std::invalid_argument("no colour is called " + word);
    garment.colors.push_back(*color);
  }
  // Garment's index is clamped to size() - 1, which wraps round for an empty list, so the lookup
  // would throw only later, when the garment is used.
  if (garment.colors.empty()) throw std::invalid_argument(garment.name + " needs a colour");
  return garment;
}

// Passes the parser's message on to the record that held the text. Wearing calls the parser
// directly, so there the std::invalid_argument reaches the caller.
Garment ReadGarment(const Record& text) {
  try {
    return ParseGarment(text.Text());
  } catch (const std::invalid_argument& error) {
    text.Fail(error.what());
  }
}

Features ReadFeatures(const Record& record, bool female) {
  return {.skin = palette::Read(record["skin"]),
          .eyes = OptionalColor(record["eyes"]).value_or(palette::kBrown),
          .brows = OptionalColor(record["brows"]).value_or(palette::kHairBlack),
          .lips = OptionalColor(record["lips"]),
          .eyeSize = record["eyeSize"].Vector2(female ? Vec2(1.03f) : Vec2(0.95f)),
          .browWeight = record["browWeight"].Float(female ? 0.7f : 1),
          .lashes = female,
          .freckles = record["freckles"].Bool(false)};
}

// Takes the outfit by value, so the caller changes a copy. Changes pile up in the id in the order
// they are made: "anna" seen small in a new top becomes "anna+top…+small" or "anna+small+top…",
// depending on which came first.
Outfit Variant(Outfit outfit, std::string_view change) {
  outfit.id.append("+").append(change);
  return outfit;
}

}  // namespace

bool Outfit::Wears(std::string_view garmentName) const {
  return std::ranges::count(wear, garmentName, &Garment::name) > 0;
}

Outfit Outfit::WithSkin(Color skin) const {
  Outfit outfit = Variant(*this, "skin" + palette::Hex(skin));
  outfit.features.skin = skin;
  return outfit;
}

Outfit Outfit::WithTop(Color color) const {
  Outfit outfit = Variant(*this, "top" + palette::Hex(color));
  // Must come before `top` is overwritten: sleeves follow the new colour only if they matched the
  // old one, and contrasting sleeves stay as they are.
  if (sleeveColor == top) outfit.sleeveColor = color;
  outfit.top = color;
  return outfit;
}

Outfit Outfit::Wearing(std::string_view garment) const {
  Outfit outfit = Variant(*this, garment);
  outfit.wear.push_back(ParseGarment(garment));
  return outfit;
}

Outfit Outfit::Without(std::string_view garmentName) const {
  // The id changes even if nothing of that name is worn; otherwise every garment of that name
  // goes, whatever its colours.
  Outfit outfit = Variant(*this, fmt::format("no {}", garmentName));
  std::erase_if(outfit.wear, [&](const Garment& garment) { return garment.name == garmentName; });
  return outfit;
}

Outfit Outfit::SeenSmall() const {
  Outfit outfit = Variant(*this, "small");
  // Set, not multiplied: a midway outfit made small ends at 0.5, not at 0.375.
  outfit.fineness = 0.5f;
  return outfit;
}

Outfit Outfit::SeenMidway() const {
  Outfit outfit = Variant(*this, "midway");
  outfit.fineness = 0.75f;
  return outfit;
}

Outfit ReadOutfit(std::string id, const Record& record) {
  const bool female = record["female"].Bool(false);
  // Read ahead of the rest because other defaults build on them: sleeves fall back to the top's
  // colour, and soles to a darker shade of the shoes.
  const Color top = palette::Read(record["top"]), shoes = palette::Read(record["shoes"]);
  return {.id = std::move(id),
          .female = female,
          .physique = ReadPhysique(record["build"]),
          .features = ReadFeatures(record, female),
          .nose = record["nose"].Float(female ? 0.8f : 1),
          .top = top,
          .sleeveColor = OptionalColor(record["sleeveColor"]).value_or(top),
          .bottom = palette::Read(record["bottom"]),
          .shoes = shoes,
          .soles = OptionalColor(record["soles"]).value_or(palette::Darker(shoes, 0.4f)),
          .gloves = OptionalColor(record["gloves"]),
          .sleeves = ReadCover(record["sleeves"]),
          .legs = ReadCover(record["legs"]),
          .wear = record["wear"].List(ReadGarment)};
}

}  // namespace kestrow
