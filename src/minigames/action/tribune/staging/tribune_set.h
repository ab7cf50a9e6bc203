#pragma once

#include "engine/scene/node.h"
#include "minigames/action/tribune/seating_plan.h"
#include "minigames/action/tribune/tribune_records.h"

namespace kestrow::tribune {

/// The pitch, from the floor of the first row.
inline constexpr float kPitchHeight = -0.75f;

/// One block of a stadium in the home club's colours, with its neighbours, the sky above and the pitch below.
void BuildStadium(Node& root, const SeatingPlan& plan, const Jersey& club);

/// Of the steps down an aisle, and beyond them of the pitch.
float AisleHeight(const SeatingPlan& plan, float z);
/// The middle of the board above the last row.
Vec3 BannerPlace(const SeatingPlan& plan);

}  // namespace kestrow::tribune
