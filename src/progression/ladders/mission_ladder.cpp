/*
 * Runs one side game's ladder on the home page: its button, its panel of missions, and the payment
 * or ad that starts the current mission. Progress, prices and the unlocking level come through
 * `terms_`, and the cards are filled anew from them whenever the component wakes or the panel
 * opens. Both play buttons end in AfterClickPlay, which starts the transition and closes the
 * panel. If the tutorial was active at the opening, the home page's popup queue waits until that
 * close.
 */
#include "progression/ladders/mission_ladder.h"

#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/text/text_helpers.h"
#include "engine/scene/scenes.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/first_time.h"
#include "shell/flow/game_manager.h"
#include "shell/home/button_rail.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/needs/race.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow {
namespace {

constexpr int kTextLevelNumber = 947;

}  // namespace

void MissionLadder::OnEnable() {
  SetMissions();
  ButtonCheck();
}

// ---- The home button

bool MissionLadder::State() const { return DataModel::CurrentLevel >= terms_.showLevelIndex; }

void MissionLadder::ButtonCheck() {
  const bool unlocked = State();
  // Levels count from 0 but are shown from 1, so an index of 9 reads "LEVEL 10". The sum is made
  // in `long long`, so that even the largest int cannot overflow.
  mainBtn->SetLocked(!unlocked);
  // The level that opens it, in the words of the Play button's "LEVEL XX".
  const kit::Text lvlTxt(Helper::Replace(Localizator::Localize(kTextLevelNumber), "XX",
                                         std::to_string(terms_.showLevelIndex + 1LL)));
  (unlocked ? kit::Text(captionID) : lvlTxt).ShowOn(*mainBtn->caption);
  if (unlocked && terms_.reportsFirstUnlock) {
    // This runs at each check, and the saved flag keeps the report to a single time.
    ReportOnce(DataModel::FtueAirportJamTutorial, report::FtueStep::AirportJamEntry);
  }
}

// ---- The panel

void MissionLadder::OpenLadder() {
  if (!State()) return;
  GameManager::PlayButtonClick();
  if (terms_.reportedButton) report::ButtonPressed(*terms_.reportedButton);
  HomeLayoutManager::PopupIsOpen = true;
  panelObj->SetActive(true);
  // The side game may have moved the mission on since the cards were last filled.
  SetMissions();
  if (terms_.tutorial) HoldPopupQueue();
}

void MissionLadder::OnCloseBtnClick() {
  GameManager::PlayButtonClick();
  panelObj->SetActive(false);
  HomeLayoutManager::PopupIsOpen = false;
  // The flag is cleared as it is read, so a second close does not advance the queue again.
  if (std::exchange(resumePopupQueueOnClose_, false)) ResumePopupQueue();
}

// The tap that opens the ladder also ends its tutorial, and the next overlay would come up over the panel.
void MissionLadder::HoldPopupQueue() {
  if (!TutorialFocuser::instance || !TutorialFocuser::instance->IsActive()) return;
  TutorialFocuser::instance->DeferQueueAdvance();
  resumePopupQueueOnClose_ = true;
}

void MissionLadder::ResumePopupQueue() {
  MainPageOrganizator& queue = *MainPageOrganizator::Instance();
  // The queue goes first, as it may put up an overlay of its own. The race is offered only if the
  // page is still free after that.
  queue.OnActivePopupEnded();
  if (terms_.offersRaceAfterTutorial && !queue.mainpageInUse && IRace::current) {
    IRace::current->ShowStarterPanel();
  }
}

// ---- The missions

int MissionLadder::CurrentMissionIndex() const { return std::max(terms_.missionIndex.Value(), 0); }

// Empty means that the ladder has no prices at all, while a priced ladder whose mission is free
// gives `kFreeMission`.
std::optional<MissionNeed> MissionLadder::NeedOf(int mission) const {
  if (!terms_.pricing) return std::nullopt;
  return terms_.pricing->isFree ? kFreeMission : NeedOfMission(mission);
}

// With 3 as the current mission, 2 is complete and 4 is still to come. Only the current one is
// held against its need, and mission 0 is active whatever it asks.
MissionState MissionLadder::StateOf(int mission) const {
  const int current = CurrentMissionIndex();
  if (mission != current) return mission < current ? MissionState::Complete : MissionState::Coming;
  const std::optional<MissionNeed> need = NeedOf(mission);
  return mission == 0 || !need || need->IsMet() ? MissionState::Active : MissionState::Unmet;
}

void MissionLadder::SetMissions() {
  const bool hasScene = Scenes::IsRegistered(SceneNameOf(terms_.game));
  // Starts one before the current mission, so that the last finished one is on top. With four
  // cards, a current mission of 5 shows 4 to 7; at 0 nothing is finished, and they show 0 to 3.
  int mission = std::max(CurrentMissionIndex() - 1, 0);
  for (const Handle<MissionUIItem>& card : missionUIItems) {
    card->Show({mission, StateOf(mission), NeedOf(mission), hasScene});
    mission = SaturatedSum(mission, 1);
  }
}

void MissionLadder::OnPlayBtnClick() {
  // Lives until the method returns, and so spans both the payment and the start of the mission.
  const SaveTransaction payment;
  GameManager::PlayButtonClick();
  const std::optional<MissionNeed> need = NeedOf(CurrentMissionIndex());
  if (!need || Pay(*need)) AfterClickPlay();
}

// Returns whether the mission may start. A rank is a threshold and not a price, so nothing is
// taken for it. With a need of 200 gold, a balance of 150 is refused and one of 250 drops to 50,
// with -200 reported.
bool MissionLadder::Pay(const MissionNeed& need) const {
  if (need.needType == MissionNeed::NeedType::Rank) return true;
  const bool inGold = need.needType == MissionNeed::NeedType::Gold;
  if (inGold && !need.IsMet()) return false;
  if (need.amount <= 0) return true;

  QuorInt& balance = inGold ? DataModel::GoldCount : DataModel::DiamondCount;
  balance -= need.amount;
  report::ResourceChange(inGold ? report::Resource::Coin : report::Resource::Diamond, -need.amount, balance,
                         terms_.pricing->paidAs);
  MainPageManager::Instance()->RefreshMoney();
  return true;
}

void MissionLadder::OnPlayVidBtnClick() {
  GameManager::PlayButtonClick();
  // `value` throws on a ladder without prices, so this handler is only for ladders that have them.
  // The reason is named before the ad is asked for.
  report::AdContext(terms_.pricing.value().skippedAs);
  // The ladder may be gone by the time the ad ends, so the callback holds a handle and tests it
  // instead of using `this`. An ad that was not completed starts nothing.
  AdManager::ShowRewarded([self = Handle<MissionLadder>(*this)](const RewardedResponse& response) {
    if (self && response.isRewardedCompleted) self->AfterClickPlay();
  });
}

void MissionLadder::AfterClickPlay() {
  Transition::Instance()->Show(terms_.operation);
  OnCloseBtnClick();
}

}  // namespace kestrow
