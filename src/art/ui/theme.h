#pragma once

#include "art/model/palette.h"
#include "engine/ui/label.h"

/// The UI kit: what every screen is made of. See docs/ui.md.
namespace kestrow::kit {

/// A face colour and the darker one of its lip.
struct Tone {
  Color face;
  Color shade;

  bool operator==(const Tone&) const = default;
};

inline constexpr Tone kGold{palette::kGold, palette::kDeepGold};        ///< The main action.
inline constexpr Tone kGreen{palette::kGreen, palette::kDeepGreen};     ///< Yes, done.
inline constexpr Tone kRed{palette::kRed, palette::kDeepRed};           ///< No, danger, badges.
inline constexpr Tone kBlue{palette::kBlue, palette::kDeepBlue};        ///< Frames, selection.
inline constexpr Tone kPurple{palette::kPurple, palette::kDeepPurple};  ///< Events, titles.
inline constexpr Tone kSlate{palette::kSlate, palette::kDeepSlate};     ///< Locked, neutral.
inline constexpr Tone kNavy{palette::kNavy, palette::Darker(palette::kNavy, 0.6f)};
inline constexpr Tone kPaper{palette::kSnow, palette::kSilver};
inline constexpr Tone kMist{palette::kMist, palette::kSilver};

inline constexpr Color kDim = palette::kInk.WithAlpha(0.8f);
/// Behind text that floats over the world.
inline constexpr Color kSmoke = palette::kInk.WithAlpha(0.72f);

inline constexpr float kOutline = 6;
inline constexpr float kLip = 14;
inline constexpr float kSmallestTouch = 96;

// Text sizes.
inline constexpr float kSmallText = 34;
inline constexpr float kBodyText = 44;
inline constexpr float kHeadingText = 64;
inline constexpr float kBannerText = 110;
/// A label shrinks to fit its box, but below this a phone held at arm's length no longer reads it: a text
/// that needs less is reworded or given more room.
inline constexpr float kSmallestText = 32;

/// With an ink outline and drop: for anything coloured, and over the world.
constexpr TextStyle Outlined(float size = kBodyText, Color color = kWhite,
                             TextAlign align = TextAlign::Center) {
  return {.format = {.size = size, .align = align, .lineSpacing = 1.15f, .smallestOnOneLine = kSmallestText},
          .color = color,
          .outline = {
              .width = std::min(0.06f + 2 / size, kWidestOutline), .drop = 0.07f, .color = palette::kInk}};
}

/// For paper.
constexpr TextStyle Plain(float size = kBodyText, Color color = palette::kInk,
                          TextAlign align = TextAlign::Center) {
  return {.format = {.size = size, .align = align, .smallestOnOneLine = kSmallestText}, .color = color};
}

}  // namespace kestrow::kit
