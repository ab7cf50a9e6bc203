/*
 * Numbers of the localized texts that the mission, its tutorial and the HUD show.
 */
#pragma once

namespace kestrow::AirportJam {

inline constexpr int kTextMindTheMoves = 1453;
inline constexpr int kTextTapMe = 1454;
inline constexpr int kTextMoves = 17000;
inline constexpr int kTextRestart = 17001;
inline constexpr int kTextWon = 17002;
inline constexpr int kTextLost = 17003;

}  // namespace kestrow::AirportJam
