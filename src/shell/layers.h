#pragma once

/// The sorting order of every overlay canvas, back to front. A canvas may add up to 9 for parts of its own.
namespace kestrow::layers {

inline constexpr int kHome = 0;
inline constexpr int kRoadmap = 10;
inline constexpr int kCreation = 20;
inline constexpr int kLevelHud = 30;
inline constexpr int kLevelOverlay = 50;  ///< The radio bubble and the side games' close button.
inline constexpr int kChaseOffer = 60;
inline constexpr int kPopups = 70;
inline constexpr int kEndPanels = 80;
inline constexpr int kFlyers = 90;
inline constexpr int kTutorial = 100;
inline constexpr int kCaptain = 110;
inline constexpr int kCheats =
    115;  ///< Under their own toasts, and under the curtain of a level that is loading.
inline constexpr int kToasts = 120;
inline constexpr int kTransition = 130;
inline constexpr int kSplash = 140;
inline constexpr int kNoInternet = 150;

}  // namespace kestrow::layers
