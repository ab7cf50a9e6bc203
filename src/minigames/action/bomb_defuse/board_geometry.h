#pragma once

namespace kestrow::BombDefuseLevel {

// Where things lie on the rope board, in the board's own space: x across it, y up from its face, z from the
// row of end slots (near the player) to the row of start slots. The plugs' numbers are those of the
// controller.

inline constexpr float kPlugZ = -1.8f;     ///< `zPos`: the row of end slots.
inline constexpr float kPlugSeatedY = -5;  ///< `yStartPos`.
inline constexpr float kPlugLiftedY = -4;  ///< `yUpPos`.
inline constexpr float kPlugReach = 2.5f;  ///< A plug is dragged within x of -2.5 to 2.5.
inline constexpr float kStartZ = 1.8f;     ///< The row of start slots.
inline constexpr float kFaceY = -5.2f;     ///< The top of the plate that the ropes lie on.
inline constexpr float kSlotSpacing = 1;   ///< Of both rows.
inline constexpr int kLinkCount = 16;
inline constexpr float kRopeRadius = 0.06f;

/// Where a rope leaves its plug, and where it hangs from its start slot, from each one's origin. It leaves a
/// seated plug low, on the face, so that a rope over it slides off over its end rather than under it.
inline constexpr float kPlugTipY = kFaceY + kRopeRadius - kPlugSeatedY;
inline constexpr float kPlugTipZ = 0.22f;
inline constexpr float kHookY = 0.12f;
inline constexpr float kHookZ = -0.18f;

/// The x of child `index` of `count` in a row laid out from its middle (`ObjectLayoutManager`): three sit at
/// -1, 0 and +1 spacing, four at -1.5, -0.5, 0.5 and 1.5.
float RowX(int count, int index, float spacing = kSlotSpacing);

}  // namespace kestrow::BombDefuseLevel
