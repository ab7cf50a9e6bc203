/*
 * Turns colours written in records into values, and colours back into text for use as keys. A
 * record's text that starts with a hash goes to the record's own parser; other text is looked up
 * by a linear search of one table. An unknown name is an error for a record, but an empty result
 * for a direct lookup.
 */
#include "art/model/palette.h"

#include <fmt/core.h>

namespace kestrow::palette {
namespace {

// A colour added to the header can be read by name only once it has a row here. Rows are searched
// in order, so of two equal names the first would win.
constexpr std::pair<std::string_view, Color> kByName[] = {
    {"ink", kInk},
    {"navy", kNavy},
    {"blue", kBlue},
    {"deepBlue", kDeepBlue},
    {"gold", kGold},
    {"deepGold", kDeepGold},
    {"green", kGreen},
    {"deepGreen", kDeepGreen},
    {"red", kRed},
    {"deepRed", kDeepRed},
    {"purple", kPurple},
    {"deepPurple", kDeepPurple},
    {"slate", kSlate},
    {"deepSlate", kDeepSlate},
    {"paper", kPaper},
    {"mist", kMist},
    {"silver", kSilver},
    {"snow", kSnow},
    {"cream", kCream},
    {"yellow", kYellow},
    {"orange", kOrange},
    {"coral", kCoral},
    {"pink", kPink},
    {"magenta", kMagenta},
    {"wine", kWine},
    {"lilac", kLilac},
    {"sky", kSky},
    {"uniform", kUniform},
    {"denim", kDenim},
    {"cyan", kCyan},
    {"teal", kTeal},
    {"mint", kMint},
    {"lime", kLime},
    {"olive", kOlive},
    {"forest", kForest},
    {"khaki", kKhaki},
    {"tan", kTan},
    {"brown", kBrown},
    {"cocoa", kCocoa},
    {"charcoal", kCharcoal},
    {"asphalt", kAsphalt},
    {"concrete", kConcrete},
    {"sand", kSand},
    {"brick", kBrick},
    {"wood", kWood},
    {"grass", kGrass},
    {"leaf", kLeaf},
    {"water", kWater},
    {"glass", kGlass},
    {"steel", kSteel},
    {"rubber", kRubber},
    {"skinPale", kSkinPale},
    {"skinLight", kSkinLight},
    {"skinGolden", kSkinGolden},
    {"skinTan", kSkinTan},
    {"skinBrown", kSkinBrown},
    {"skinDark", kSkinDark},
    {"hairBlack", kHairBlack},
    {"hairBrown", kHairBrown},
    {"hairAuburn", kHairAuburn},
    {"hairGinger", kHairGinger},
    {"hairBlond", kHairBlond},
    {"hairGrey", kHairGrey},
};

}  // namespace

std::optional<Color> Named(std::string_view name) {
  for (const auto& [known, color] : kByName) {
    if (known == name) return color;
  }
  return std::nullopt;
}

Color Read(const Record& text) {
  const std::string name = text.Text();
  if (name.starts_with('#')) return text.Colour();
  const std::optional<Color> color = Named(name);
  // The dereference below relies on this call throwing, since the optional is empty here.
  if (!color) text.Fail("no colour is called " + name);
  return *color;
}

std::string Hex(Color color) {
  // Alpha is left out, so colours that differ only in it share a text. Two digits are a minimum:
  // 0.04 gives 10.2, then 10, then "0a", while a channel above 1 would take three.
  return fmt::format("{:02x}{:02x}{:02x}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                     RoundToInt(color.b * 255));
}

}  // namespace kestrow::palette
