#pragma once

#include "art/people/figure.h"
#include "engine/render/model_picture.h"

/// The badge of each rank. Lookups throw for a rank that there is not.
namespace kestrow {

inline constexpr int kInsigniaCount = 13;
/// Lower ranks are worn on the upper arm.
inline constexpr int kFirstShoulderRank = 7;

/// At the size at which it is worn, about 0.13 high, upright and facing +z. The node shows the badge, and its
/// children, of which only the highest ranks have any, are stars that can be moved one by one.
Node& AddInsignia(Node& parent, int rank, const Pose& pose = {});

/// The point of the figure that holds the insignia of that rank.
Attachment InsigniaHolder(int rank, BodySide side);
/// Adds one to its holder, as the last child.
Node& WearInsignia(Figure& figure, int rank, BodySide side);

/// Square. It is drawn when first shown, and kept.
Sprite InsigniaPicture(int rank);

}  // namespace kestrow
