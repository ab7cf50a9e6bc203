/*
 * Defines the colours as compile-time constants and derives shades by mixing them. Darker mixes
 * towards kInk and Lighter towards kSnow, so changing either constant also shifts the shades made
 * from it. Records reach the constants through a separate table of names, while code uses them
 * directly.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/record.h"
#include "engine/math/color.h"

/// The colours of the toy town. Records name them without the k: "navy", "skinTan".
namespace kestrow::palette {

// Shared with the interface.
inline constexpr Color kInk = Rgb(0x1d2238);
inline constexpr Color kNavy = Rgb(0x24356b);
inline constexpr Color kBlue = Rgb(0x2f8cff);
inline constexpr Color kDeepBlue = Rgb(0x1c5fc0);
inline constexpr Color kGold = Rgb(0xffc531);
inline constexpr Color kDeepGold = Rgb(0xd98f12);
inline constexpr Color kGreen = Rgb(0x4cd964);
inline constexpr Color kDeepGreen = Rgb(0x2a9d45);
inline constexpr Color kRed = Rgb(0xf0483e);
inline constexpr Color kDeepRed = Rgb(0xb32a2a);
inline constexpr Color kPurple = Rgb(0x9b6bf2);
inline constexpr Color kDeepPurple = Rgb(0x6b41c4);
inline constexpr Color kSlate = Rgb(0x8794b8);
inline constexpr Color kDeepSlate = Rgb(0x5a668c);
inline constexpr Color kPaper = Rgb(0xf3f6ff);
inline constexpr Color kMist = Rgb(0xdde6f8);
inline constexpr Color kSilver = Rgb(0xb9c6e2);

// Paint and cloth.
inline constexpr Color kSnow = Rgb(0xffffff);
inline constexpr Color kCream = Rgb(0xfff1d0);
inline constexpr Color kYellow = Rgb(0xffe05a);
inline constexpr Color kOrange = Rgb(0xff8a33);
inline constexpr Color kCoral = Rgb(0xff7f6e);
inline constexpr Color kPink = Rgb(0xff8fc0);
inline constexpr Color kMagenta = Rgb(0xe0479e);
inline constexpr Color kWine = Rgb(0x86294a);
inline constexpr Color kLilac = Rgb(0xcdb4ff);
inline constexpr Color kSky = Rgb(0x7cc4ff);
inline constexpr Color kUniform = Rgb(0x4d9ff5);
inline constexpr Color kDenim = Rgb(0x41639f);
inline constexpr Color kCyan = Rgb(0x4fe8f5);
inline constexpr Color kTeal = Rgb(0x1fb5ad);
inline constexpr Color kMint = Rgb(0x9be8c4);
inline constexpr Color kLime = Rgb(0xa8dc45);
inline constexpr Color kOlive = Rgb(0x74853f);
inline constexpr Color kForest = Rgb(0x2b6b4a);
inline constexpr Color kKhaki = Rgb(0xd9b878);
inline constexpr Color kTan = Rgb(0xc48a4e);
// Also the eye colour that Recast gives, so a change here shows in faces too.
inline constexpr Color kBrown = Rgb(0x8a5632);
inline constexpr Color kCocoa = Rgb(0x553522);
inline constexpr Color kCharcoal = Rgb(0x373c52);

// What the town is made of.
inline constexpr Color kAsphalt = Rgb(0x5d6485);
inline constexpr Color kConcrete = Rgb(0xc9c8d4);
inline constexpr Color kSand = Rgb(0xf3ddb0);
inline constexpr Color kBrick = Rgb(0xd9785a);
inline constexpr Color kWood = Rgb(0xc9935a);
inline constexpr Color kGrass = Rgb(0x7fd45f);
inline constexpr Color kLeaf = Rgb(0x45b04f);
inline constexpr Color kWater = Rgb(0x52b9f0);
inline constexpr Color kGlass = Rgb(0xa5dcff);
inline constexpr Color kSteel = Rgb(0x9aa7c2);
inline constexpr Color kRubber = Rgb(0x2a2e42);

// People.
inline constexpr Color kSkinPale = Rgb(0xffdcc4);
// Limbs of the body take the skin's material when their colour equals the outfit's skin. A cloth
// colour with exactly the value of a skin tone would therefore glow like skin on whoever has that
// tone.
inline constexpr Color kSkinLight = Rgb(0xffc9a3);
// OfficerOutfit gives this to a starter for skin 2.
inline constexpr Color kSkinGolden = Rgb(0xf5c48c);
inline constexpr Color kSkinTan = Rgb(0xe0a070);
inline constexpr Color kSkinBrown = Rgb(0xb97848);
// OfficerOutfit gives this to a starter for skin 1.
inline constexpr Color kSkinDark = Rgb(0x8f5a38);
// Recast gives this to the brows, and to garments whose first colour matched the old brows.
inline constexpr Color kHairBlack = Rgb(0x2e2a3a);
inline constexpr Color kHairBrown = Rgb(0x6b4028);
inline constexpr Color kHairAuburn = Rgb(0xa8482a);
inline constexpr Color kHairGinger = Rgb(0xee7f30);
inline constexpr Color kHairBlond = Rgb(0xf7cf62);
inline constexpr Color kHairGrey = Rgb(0xc4c8d6);

// Empty when the name is unknown. The match is exact: "navy" is found, "Navy" and "kNavy" are not.
std::optional<Color> Named(std::string_view name);
/// A name or "#rrggbb". Throws RecordError for anything else.
Color Read(const Record& text);
/// "ffc531", for the name that something is cached under.
std::string Hex(Color color);

/// Towards a cool shadow or towards white, by `amount` in [0, 1]: for seams, soles, trims and backdrops.
constexpr Color Darker(Color color, float amount = 0.2f) {
  // The target borrows the colour's own alpha, so mixing leaves transparency as it was. By default
  // a red channel of 1 ends at 0.8 + 0.2 * 29 / 255, about 0.82.
  return Lerp(color, kInk.WithAlpha(color.a), amount);
}
// By default a channel of 0 rises to 0.2 and one of 1 stays. Repeated calls add up to less than
// the sum of their amounts: twice 0.2 goes 0.36 of the way to white.
constexpr Color Lighter(Color color, float amount = 0.2f) {
  return Lerp(color, kSnow.WithAlpha(color.a), amount);
}

}  // namespace kestrow::palette
