#include "app/features.h"

#include "debug/cheat/cheat_scene.h"
#include "liveops/adladder/ad_ladder_view.h"
#include "liveops/boosts/boost_view.h"
#include "liveops/calendar/calendar_view.h"
#include "liveops/league/league_view.h"
#include "liveops/quests/quest_view.h"
#include "liveops/race/race_view.h"
#include "liveops/wheel/wheel_view.h"
#include "progression/inventory/inventory_scene.h"
#include "progression/ladders/ladder_view.h"
#include "progression/profile/profile_view.h"
#include "progression/ranks/ranks_scene.h"
#include "progression/wanted/wanted_board_view.h"

namespace kestrow {

void BuildFeatures(HomeSlots& home, SuccessPanelManager& success, SceneSet set) {
  // One line for each. Of two panels, the later lies on top.
  BuildInventory(home);
  BuildMissionLadders(home, set);
  BuildRanks(home);
  BuildWantedBoard(home);
  BuildLeague(home, BuildProfile(home), success);
  BuildQuests(home);
  BuildRace(home);
  BuildCalendar(home);
  BuildAdLadder(home);
  BuildBoosts(home);
  BuildLuckyWheel(home);
  cheat::BuildCheats(home);  // After the ranks, whose insignia it changes.
}

}  // namespace kestrow
