#pragma once

#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"

namespace kestrow::BombDefuseLevel {

inline constexpr int kRopeLayer = 16;
inline constexpr int kBoardLayer = 17;  ///< Plugs, slots, the cover and the keys: what the rays look for.
inline constexpr int kRestLayer = 18;   ///< The face that the ropes lie on.
inline constexpr float kBoardScale = 0.09f;

/// Builds the rope board under `board`, whose Animator turns the cover: the plate with its rows of slots,
/// plugs and ropes on a hinge, the keypad beneath, and the tag with the code beside it. Starts the editor's
/// settings with the board's parts, and the keypad's with its texts, for the scene to complete.
void BuildBoard(Node& board, RopeLevelEditor::Settings& editor, KeypadSettings& keypad);

}  // namespace kestrow::BombDefuseLevel
