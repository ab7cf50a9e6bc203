#pragma once

#include "minigames/border/pull_over/role_distributor.h"

namespace kestrow::PullOver {

/// Every day's roles for the distributor, and a person for each role of the two days that this level can
/// draw from: the first stop's, by the pull-over's own counter, and the second's, by the main level's. The
/// people wait hidden under `holder`, in the road's space, for a car to seat them.
void BuildDrivers(Node& holder, RoleDistributor& roles, const std::vector<PullOverDayDrivers>& days);

}  // namespace kestrow::PullOver
