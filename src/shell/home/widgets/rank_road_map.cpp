/*
 * Whitens the tiers up to the saved league, marks that league's shine and tracks which name is
 * open.
 */
#include "shell/home/widgets/rank_road_map.h"

#include "core/persistence/data_model.h"
#include "core/util/scene/activation.h"
#include "engine/ui/image.h"

namespace kestrow {

void RankRoadMap::OnShow() {
  SetRanks();
  OpenName(-1);
}

void RankRoadMap::SetRanks() {
  // Tiers above the league keep the colour they already have.
  for (int i = 0; i <= DataModel::WhichLig && i < std::ssize(ranks); ++i) ranks[i]->color = kWhite;
  SenkHelper::OpenOne(shines, DataModel::WhichLig);
}

void RankRoadMap::OpenName(int index) {
  lastOpenedName_ = index;
  SenkHelper::OpenOne(rankNames, index);
}

}  // namespace kestrow
