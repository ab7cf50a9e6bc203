#pragma once

#include "art/ui/text.h"
#include "shell/home/widgets/rank_road_map.h"

namespace kestrow {

struct LeagueStripTier {
  Sprite picture;
  kit::Text name;
};

/// For the league's page, which calls its `OnShow` at every showing. 170 units high is usual; a name pops up
/// below it, so add it after what lies there.
RankRoadMap& AddLeagueStrip(Node& parent, const Placement& placement,
                            const std::vector<LeagueStripTier>& tiers);

}  // namespace kestrow
