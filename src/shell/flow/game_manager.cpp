/*
 * Ties the game's start, pause and quit to the success panel's debt, and works out which inventory
 * tabs hold something the player can afford. On start it has a killed game's debt paid, and on
 * pause or quit the present one. Affordability comes from a fixed table of items by tab, checked
 * against the ownership and prices in `DataModel`. The remaining methods pass sounds, links and
 * home page updates on to other parts.
 */
#include "shell/flow/game_manager.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/lasting_instance.h"
#include "shell/end_panels/success_panel_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/needs/inventory.h"
#include "shell/needs/ranks.h"

namespace kestrow {
namespace {

/// The items of one inventory tab that can be bought, by what they cost.
struct Shelf {
  std::vector<int> forGold;
  std::vector<int> forDiamonds;
  // Below this level the tab counts as holding nothing affordable; 0 sets no limit.
  int fromLevel = 0;
};

/// Characters, dogs, cars, guns.
const std::array<Shelf, 4> kShelves = {{{{1, 2, 3, 7}, {5, 9}},
                                        {{1, 2, 3, 4}, {5, 6}, 9},
                                        {{1, 2, 3, 4}, {5, 6}},
                                        {{1, 2, 4, 7, 10}, {5, 8, 11}}}};

bool HasAffordable(int tab) {
  const auto affords = [tab](int balance, const std::vector<int>& items) {
    return std::ranges::any_of(items,
                               [=](int item) { return GameManager::CheckAvailable(balance, tab, item); });
  };
  const Shelf& shelf = kShelves.at(tab);
  // The level is checked before any price: the second tab starts at 9, so at level 8 it stays
  // unmarked whatever the balances. Gold items are held against gold only, diamond items against
  // diamonds only.
  return DataModel::CurrentLevel >= shelf.fromLevel && (affords(DataModel::GoldCount, shelf.forGold) ||
                                                        affords(DataModel::DiamondCount, shelf.forDiamonds));
}

void OpenCommunityLink(const std::string& url, QuorBool& clicked) {
  Platform::Current().device.OpenLink(url);
  // This records the press, not whether the link opened.
  clicked = true;
}

}  // namespace

std::vector<DailyReward> GameManager::DefaultDailyRewards() {
  using enum DailyReward::RewardType;
  return {{Gold, 50}, {Heli, 1}, {Diamond, 10}, {PepperGas, 1}, {Tazer, 1}, {Tank, 1}, {Gorvath, 1}};
}

void GameManager::OnCreate() {
  // When the claim fails, the method stops before touching `instance` and `current`, so they keep
  // pointing at the hub that holds it.
  if (!LastingInstance<GameManager>::Claim(*this)) return;
  instance = this;
  current = *this;
  if (IsAdRemoveActive()) mainPageManager->OnSetBottomButtonSize();
  // The purchase is applied again whenever the hub is created.
  if (DataModel::IAPRemoveAds) DataModel::IsAdActive = false;
}

void GameManager::OnStart() {
  QuorBus::Subscribe(SceneEvents::CHANGE_AIRPORT_STATE, this, &GameManager::AirportState);
  if (successPanel) successPanel->PayWhatAKilledGameOwed();
}

void GameManager::OnFocus(bool hasFocus) {
  if (hasFocus) AdManager::RepositionBanner();
}

// A player who leaves the game after a win, on its panel or before it opens, keeps the reward.
void GameManager::OnPause(bool isPaused) {
  // Coming back from a pause pays nothing. No report is made here, because the panel may still pay
  // the rest and then reports the total.
  if (isPaused && successPanel) successPanel->PayOwed();
}

void GameManager::OnQuit() {
  // After a pause has paid, nothing is owed any more, but the payment is still reported if the
  // panel has not done so.
  if (successPanel) successPanel->PayOwedOnQuit();
}

// ---- Sounds

void GameManager::PlayButtonClick() {
  SoundManager::PlaySeries(WhichSound::Button, 0);
  Helper::Vibrate(VibrationType::Light);
}

void GameManager::PlayUfoAppearSound() {
  SoundManager::PlaySeries(WhichSound::Ufo, 0);
  Helper::Vibrate(VibrationType::Light);
}

void GameManager::PlaySuccessSound() {
  SoundManager::Play(WhichSound::Success);
  Helper::Vibrate(VibrationType::Light);
}

// ---- The home page

bool GameManager::IsAdRemoveActive() { return AdManager::IsAdRemoveActive(); }

void GameManager::CheckUnlocksAndAvailables() {
  CheckSkinsAvailable();
  CheckInventoryItemsAvailable();
  mainPageManager->RefreshMoney();
}

bool GameManager::CheckAvailable(int currency, int skinIndex, int index) {
  // An item is available when it is not owned and the balance reaches its price: with a price of
  // 500, a balance of 500 is enough and 499 is not.
  return !DataModel::InventoryStates[skinIndex][index] &&
         currency >= DataModel::InventoryAmounts[skinIndex][index];
}

bool GameManager::CheckSkinsAvailable() {
  bool any = false;
  // The loop does not stop at the first affordable tab, since each mark has to be switched on or
  // off. A tab without a mark still counts towards the result.
  for (int tab = 0; tab < std::ssize(kShelves); ++tab) {
    const bool affordable = HasAffordable(tab);
    if (tab < std::ssize(availableSkinTabMark)) availableSkinTabMark[tab]->SetActive(affordable);
    any |= affordable;
  }
  if (availableSkinMark) availableSkinMark->SetActive(any);
  return any;
}

void GameManager::CheckInventoryItemsAvailable() {
  for (const Handle<IInventoryItem>& item : availableInventoryItems) {
    // Handles that no longer lead to an item are skipped.
    if (item) item->CheckIsUnlocked();
  }
}

void GameManager::ChangeSkins() {
  for (const Handle<ISkinChanger>& changer : changeableSkins) changer->ChangeSkins();
}

void GameManager::ResetPoliceAnimators() {
  // The list needs an animator for each character that can be selected, as `at` throws for an
  // index beyond it.
  policeAnimators.at(DataModel::SelectedCharacter)->Play("T-Pose@Breathing Idle");
}

void GameManager::SetRankXPs(const std::vector<int>& xpDatas) {
  // Without a ranks feature the values are dropped, not kept for later.
  if (IRanks::current) IRanks::current->SetRankXPs(xpDatas);
}

void GameManager::AirportState(bool set) {
  if (mainSceneAirport) mainSceneAirport->SetActive(set);
}

void GameManager::SetWantedPosterButton() {
  if (wantedPosterButton) wantedPosterButton->SetActive(false);
}

void GameManager::Button_Discord() {
  OpenCommunityLink(DataModel::DiscordLink, DataModel::DiscordLinkClicked);
}

void GameManager::Button_Instagram() {
  OpenCommunityLink(DataModel::InstagramLink, DataModel::InstagramLinkClicked);
}

void GameManager::Button_Tiktok() { OpenCommunityLink(DataModel::TiktokLink, DataModel::TiktokLinkClicked); }

}  // namespace kestrow
