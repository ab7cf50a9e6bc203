/*
 * Carries out the cheats: it writes saved values and refreshes what displays them, and it starts,
 * wins or loses levels. Starting, winning and losing each clear the screen first, since a panel,
 * an overlay or a tutorial may be up at that moment. The level order from before the first loop is
 * held here, so that looping can be undone.
 */
#include "debug/cheat/cheat_actions.h"

#include "art/insignia/insignia.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "services/service_events.h"
#include "shell/creation/character_selection.h"
#include "shell/end_panels/end_game_selection.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/end_panels/success_panel_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/needs/inventory.h"
#include "shell/tickets/skip_it_tickets.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow::cheat {
namespace {

// Ranks count from 0, so the highest is one below the number of insignia.
constexpr int kHighestRank = kInsigniaCount - 1;
constexpr int kCaseCount = 5;

LevelManager& Levels() { return *LevelManager::instance; }

/// The panel hid the home page's buttons until its rewards have flown in, which they now never will.
void DropSuccessPanel(const GameManager& game) {
  // A panel that is not up has hidden nothing, so the home page is then left as it is.
  if (!game.successPanel->IsRunning()) return;
  game.successPanel->GetNode().SetActive(false);
  game.mainPageManager->sendRewards = false;
  game.mainPageManager->EnableSceneButtons(true);
}

/// A cheat can come at any moment, and these would otherwise stay up over what it opens.
void ClearScreen() {
  const GameManager& game = *GameManager::instance;
  DropSuccessPanel(game);
  game.failPanel->GetNode().SetActive(false);
  game.endGameSelection->panel->SetActive(false);
  MainPageOrganizator::Instance()->CloseAll();
  TutorialFocuser::instance->ForceClose();
  // Character creation does this as it ends, and is being skipped.
  if (Transition::Instance()->charSelect->IsRunning()) QuorBus::Publish(AdBusEvents::FIRST_LOAD_REWARDED);
}

}  // namespace

// ---- Saved values

bool CheatActions::SetLevel(int level) {
  // Checked before the first write, so a refusal needs nothing undone. Both 0 and the highest
  // level pass.
  if (level < 0 || level > kHighestLevel) return false;
  DataModel::CurrentLevel = level;
  mainPage->SetPlayButtonLvlTxt();
  // The roadmap is left alone while a level is being played.
  if (!Levels().IsLevelPlaying()) QuorBus::Publish(MenuEvents::SETUP_ROADMAP);
  return true;
}

bool CheatActions::SetRank(int rank) {
  if (rank < 0) return false;
  // With 10 insignia, a rank of 50 would be stored as 9.
  DataModel::RankIndex = std::min(rank, kHighestRank);
  for (const Handle<Rank3DHelper>& insignia : helper) {
    if (insignia) insignia->ApplyValue();
  }
  mainPage->ShowRankBadge();
  return true;
}

bool CheatActions::Select(InventoryEnums::Tab tab, int item) {
  // The bound is the size of that tab's saved states: with 4 items, 3 passes and 4 is refused.
  if (item < 0 || item >= DataModel::InventoryStates[tab].Size()) return false;
  IInventory::current->OnSelectEvent(tab, item, false);
  return true;
}

void CheatActions::SetDiamonds(int count) {
  DataModel::DiamondCount = count;
  mainPage->RefreshDiamond();
}

void CheatActions::SetGold(int count) {
  DataModel::GoldCount = count;
  mainPage->RefreshGold();
}

void CheatActions::SetTickets(int count) { SkipItTickets::Instance()->SetSkipItTicketCount(count); }

void CheatActions::SetCrimeLevel(int level, std::string storageKey) {
  std::vector<bool> paid(kCaseCount);
  // Built while all the marks are still false, so the real ones have to be assigned to it after
  // the loop.
  QuorBoolArray copy(paid, std::move(storageKey));
  // Cases count from 0 and the level itself is included: level 2 marks the first three of the
  // five, and level 4 marks them all.
  for (int i = 0; i < kCaseCount; ++i) paid[i] = i <= level;
  copy = paid;
  DataModel::CurrentCaseLevel = level;
  DataModel::CurrentCaseUILevel = level;
  DataModel::CrimeBoardPayedCase = paid;
  DataModel::CurrentCrimeLevel = level;
}

void CheatActions::WipeAndQuit() {
  DataManipulation::ClearAll();
  // Flushed before the quit is requested, so the wipe does not depend on what happens during
  // shutdown.
  Platform::Current().store.Flush();
  Engine::Current().RequestQuit();
}

// ---- Levels

bool CheatActions::LoopLevel(int levelType) {
  if (levelType < 0 || levelType >= std::ssize(Levels().levelNames)) return false;
  // Saved by the first loop only. A second one would otherwise record the single-row order and
  // lose the real one.
  if (!hardLevelOrder_) hardLevelOrder_ = Levels().GetLevelOrder();
  Levels().SetLevelOrder({levelType});
  return true;
}

void CheatActions::StopLooping() {
  // The saved order is kept afterwards, so another loop and stop come back to the same one.
  // Without an earlier loop there is nothing to restore.
  if (hardLevelOrder_) Levels().SetLevelOrder(*hardLevelOrder_);
}

void CheatActions::StartLevel() {
  ClearScreen();
  // Has to follow ClearScreen, which asks whether character selection is running to decide if its
  // event must be published. Hidden any earlier, it would no longer count as running.
  Transition::Instance()->charSelect->SetActive(false);
  // Called off before the reload, so that an end still pending from the old level does not reach
  // the new one.
  GameManager::instance->CancelLevelEnd();
  Levels().UnloadLevel();
  Levels().LoadLevel();
}

void CheatActions::WinLevel() {
  ClearScreen();
  GameManager::instance->ShowSuccessPanel(1, 1);
}

void CheatActions::LoseLevel() {
  ClearScreen();
  GameManager::instance->ShowFailPanel(0, true);
}

}  // namespace kestrow::cheat
