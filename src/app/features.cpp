#include "app/features.h"

#include "progression/ladders/ladder_view.h"

namespace kestrow {

void BuildFeatures(HomeSlots& home) {
  // One line for each. Of two panels, the later lies on top.
  BuildMissionLadders(home);
}

}  // namespace kestrow
