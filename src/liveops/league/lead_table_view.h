#pragma once

#include "engine/ui/placement.h"
#include "liveops/league/lead_setter.h"

namespace kestrow::league {

/// The rows of a view, in a window that scrolls and that opens on the player. The caller adds its heading,
/// which may cover the window's top `coveredTop` units. It should be at least 680 units wide.
LeadSetter& AddLeadTable(Node& parent, const Placement& placement, LeadManager& manager,
                         float coveredTop = 0);

}  // namespace kestrow::league
