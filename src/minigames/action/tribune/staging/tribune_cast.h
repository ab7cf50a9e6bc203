#pragma once

#include "engine/scene/node.h"
#include "minigames/action/tribune/seating_plan.h"
#include "minigames/action/tribune/tribune_records.h"

namespace kestrow::tribune {

/// Of a fan, against a person.
inline constexpr float kFanScale = 0.68f;

/// Makes seated fans for that stand, who run at `runSpeed` units a second. Their looks and habits go by their
/// place in the pool.
NodeTemplate FanTemplate(const SeatingPlan& plan, float runSpeed);

/// The shirt alone, laid flat.
Sprite JerseyPicture(const Jersey& jersey);

}  // namespace kestrow::tribune
