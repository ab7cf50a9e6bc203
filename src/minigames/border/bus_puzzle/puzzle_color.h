#pragma once

#include <array>
#include <string_view>

namespace kestrow::BusPuzzle {

/// A bus and a person match when their colours are equal. The numbers index the person templates too.
enum class PuzzleColor { Blue, Red, Green, Yellow, Purple, Turquoise };
inline constexpr int kPuzzleColors = static_cast<int>(PuzzleColor::Turquoise) + 1;

/// The tags that the buses' triggers and the people look for.
inline constexpr std::string_view kPeopleTag = "Puzzle/People";
inline constexpr std::string_view kCarTag = "Puzzle/Car";
inline constexpr std::string_view kTurnTag = "Puzzle/Turn/180";
inline constexpr std::string_view kBayEntryTag = "Puzzle/PArea";
inline constexpr std::string_view kBayExitTag = "Puzzle/PAreaLeft";
inline constexpr std::string_view kParkStopTag = "Puzzle/PStop";

}  // namespace kestrow::BusPuzzle
