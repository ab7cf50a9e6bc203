/*
 * Creates the managers of the ranks and links them by events to the views: a check leads to the
 * gifts, a changed rank to the officers' insignia.
 */
#include "progression/ranks/ranks_scene.h"

#include "art/people/figure.h"
#include "progression/ranks/ceremony/ceremony_scene.h"
#include "progression/ranks/insignia/insignia_tools.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "progression/ranks/page/rank_page_view.h"
#include "progression/ranks/page/xp_bar_view.h"
#include "progression/ranks/rank_data_manager.h"
#include "progression/ranks/rank_manager.h"
#include "shell/home/home_slots.h"

namespace kestrow {

void BuildRanks(HomeSlots& home) {
  auto& ranks = home.managers->Add<RankManager>();
  // Comes before the views, because the rank page makes its rows from this table and stores each
  // row back into it.
  ranks.rankData = LoadRankTable();
  IRanks::current = ranks;

  auto& gifts = home.managers->Add<RankDataManager>();
  gifts.mainPage = home.mainPage;
  ranks.onCheckEvent.Add(gifts, &RankDataManager::OnOpenEvent);

  BuildXpBar(home, ranks, BuildRankPage(home, ranks));
  BuildCeremony(home, ranks);
  for (const Handle<Figure>& officer : home.showcase.officers) {
    ranks.rankChanged.Add(FitInsignia(*officer), &Rank3DHelper::ApplyValue);
  }
}

}  // namespace kestrow
