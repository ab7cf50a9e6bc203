/*
 * Takes a race from offer to payout. Its stage lives in saved flags: StartRace sets
 * RaceEventStarted, OnStartBtnClick adds IsJoinedRace, ShowStanding sets RaceEventFinished, and
 * CloseRace clears the three. Counted levels and a one-second tick both lead to
 * SetRaceSliderValues, which moves the lanes and has the race judged, at once or when a slide
 * ends. Init rebuilds the page from the flags.
 */
#include "liveops/race/race_event_manager.h"

#include "core/localization/localizator.h"
#include "core/localization/shared_texts.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/persistence/side_models.h"
#include "core/util/quor_date_utils.h"
#include "core/util/text/text_helpers.h"
#include "engine/frame/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/race/race_countdown.h"
#include "services/analytics/amplitude_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/ufo_item.h"

namespace kestrow::RaceEvent {
namespace {

using namespace RaceEventDataModel;

constexpr int kTextOffer = 916;
constexpr float kBotInterval = 1;
constexpr float kSlideSeconds = 1;

std::string WithLevelCount(int textId) {
  return Helper::Replace(Localizator::Localize(textId), "XX", std::to_string(AimedLevelCount.Value()));
}

// A race that was offered but not joined is due again at once. With none started, the first waits
// for CheckCurrentCount to reach CheckCount (were that 3, a count of 2 would be too few); once a
// race has been closed, RaceIndex is above 0 and there is no wait.
bool IsOfferDue() {
  if (RaceEventStarted) return !IsJoinedRace;
  return RaceIndex != 0 || CheckCurrentCount >= CheckCount;
}

}  // namespace

void RaceEventManager::Init() {
  failPanel->SetActive(false);
  claimPanel->SetActive(false);
  goldUFO->GetNode().SetActive(false);
  if (RaceEventStarted && !RaceEventFinished) {
    raceCountdown->StartCountdown(RaceLastEnterTime);
  } else {
    raceCountdown->EndIt(false);
  }
  unlem->SetActive(RaceEventFinished);
  // Comes after the panels are hidden and the clock is set, because it may find the race decided:
  // ShowStanding then shows the result and stops the clock, which the lines above would undo.
  SetRaceSliderValues(true);
  mainRaceBtnObj->SetActive(IsJoinedRace && (RaceEventStarted || RaceEventFinished));
}

// ---- The offer

bool RaceEventManager::ShowStarterPanel() {
  if (!IsOfferDue()) return false;
  HomeLayoutManager::PopupIsOpen = true;
  StartRace();
  WriteInfoTexts();
  noThanksBtnObj->SetActive(false);
  // A timer left from an earlier showing could bring the button back before its delay is up.
  noThanksCor_.Stop();
  noThanksCor_ = After(noThanksDelay, [this] { noThanksBtnObj->SetActive(true); });
  starterPanel->SetActive(true);
  awaitsAnswer_ = true;
  return true;
}

void RaceEventManager::HideStarterPanel() { starterPanel->SetActive(false); }

void RaceEventManager::StartRace() {
  // Saved whole, or a kill in the middle could put the next offer off by its whole wait.
  const SaveTransaction start;
  PlayedLevelCount = 0;
  CheckCurrentCount = 0;
  IsJoinedRace = false;
  RaceEventStarted = true;
  RaceEventFinished = false;
  RaceLastEnterTime = QuorDateUtils::Now();
  // Last, since Init reads the flags and the start time just written.
  Init();
}

void RaceEventManager::WriteInfoTexts() {
  starterInfoTxt->SetText(WithLevelCount(kTextOffer));
  raceInfoTxt->SetText(WithLevelCount(kTextRaceGoal));
}

void RaceEventManager::OnStartBtnClick() {
  // One answer per showing: the first press of either button clears the flag, so a double tap
  // neither makes the bots twice nor plays twice.
  if (!std::exchange(awaitsAnswer_, false)) return;
  {
    const SaveTransaction join;  // No one joins a race without its rivals.
    CreateBotValues(static_cast<int>(racers.size()), raceCountdown->TotalSeconds);
    IsJoinedRace = true;
  }
  SetRaceSliderValues(true);
  mainRaceBtnObj->SetActive(true);
  mainPage->OnPlayAction();
  GameManager::PlayButtonClick();
}

void RaceEventManager::OnNoThanksBtnClick() {
  if (!std::exchange(awaitsAnswer_, false)) return;
  GameManager::PlayButtonClick();
  mainPage->OnPlayAction();
}

// ---- Racing

void RaceEventManager::OnUpdate() {
  if (!IsRaceRunning()) return;
  elapsedTime_ += Time::PhysicsStep();
  if (elapsedTime_ < kBotInterval) return;
  elapsedTime_ = 0;
  SetRaceSliderValues(false);
}

void RaceEventManager::IncreaseCurrentCount() {
  // Until the player joins, levels count towards the offer; in a race, towards the player's lane.
  // Between the finish and the claim they count for neither, so the final standing does not shift.
  if (!IsJoinedRace) {
    ++CheckCurrentCount;
  } else if (!RaceEventFinished) {
    ++PlayedLevelCount;
    SetRaceSliderValues(false);
  }
}

void RaceEventManager::SetRaceSliderValues(bool fromInit) {
  AdvanceBots();
  for (int lane = 0; lane < std::ssize(racers); ++lane) {
    // A lane already heading for the right level is left alone, so the tick does not restart a
    // slide under way; `fromInit` redraws them regardless.
    if (fromInit || LevelsOf(lane) != racers[lane].currentLevelIndex) MoveRacer(racers[lane], LevelsOf(lane));
  }
  // In view, the result waits until the cars have crossed the line.
  if (!racePanel->IsActive()) SetMedalsAndTxts();
}

void RaceEventManager::MoveRacer(Racer& racer, int level) {
  // The cast keeps the fraction: level 3 of 10 gives 0.3, not 0. The level is noted as the target
  // before the bar gets there, and the old tween is killed so that two do not pull at one bar.
  const float share = static_cast<float>(level) / AimedLevelCount;
  racer.currentLevelIndex = level;
  racer.twe.Kill();
  if (!racePanel->IsActive()) return racer.slider->SetValue(share);
  racer.twe = tween::Slide(*racer.slider, share, kSlideSeconds).OnComplete([this] { SetMedalsAndTxts(); });
}

void RaceEventManager::SetMedalsAndTxts() {
  for (const Racer& racer : racers) racer.levelTxt->SetText(std::to_string(racer.currentLevelIndex));
  CheckFinishers(false);
}

void RaceEventManager::OnCountdownComplete() {
  if (!IsJoinedRace || !RaceEventStarted) return;
  SetRaceSliderValues(false);  // The clock may have jumped here, past all that the bots did meanwhile.
  CheckFinishers(true);
  // Cleared after the judging, which CheckFinishers lets through only while IsRaceRunning holds.
  RaceEventStarted = false;
}

// ---- The result

void RaceEventManager::CheckFinishers(bool fromCountdownEnd) {
  if (IsRaceRunning()) ShowStanding(JudgeRace(fromCountdownEnd));
}

// The lanes of a decided race stand still, so ranking them again gives the same result, also after a restart.
void RaceEventManager::CheckFinisherOnButton() { ShowStanding(JudgeRace(RaceEventFinished)); }

void RaceEventManager::ShowStanding(Standing standing) {
  // Places count from 0: were kPaidPlaces 3, index 2 would still be paid and index 3 would get
  // failPanel.
  yourIndex_ = standing.yourIndex;
  unlem->SetActive(standing.isOver);
  failPanel->SetActive(standing.isOver && yourIndex_ >= kPaidPlaces);
  claimPanel->SetActive(yourIndex_ < kPaidPlaces);
  if (!standing.isOver) return;
  // Without the event, which is for a clock that ran out.
  raceCountdown->EndIt(false);
  RaceEventFinished = true;
  if (yourIndex_ < kPaidPlaces) ShowClaim();
}

void RaceEventManager::ShowClaim() {
  const Vec3 at = claimPanel->Position();
  claimPanel->SetPosition({at.x, racers.at(YouIndex).slider->GetNode().Position().y, at.z});
  rewardChestImg->sprite = chestSprites.at(yourIndex_);
  rewardMedalImg->sprite = medalSprites.at(yourIndex_);
  rewardPlaceTxt->SetText(std::to_string(yourIndex_ + 1));
  rewardGoldTxt->SetText(std::to_string(kGoldRewardAmounts.at(yourIndex_)));
}

void RaceEventManager::OnMainRaceBtnClick() {
  GameManager::PlayButtonClick();
  ShowRacePanel();
  // After a restart yourIndex_ is back at kUnplaced and Init has hidden both result panels;
  // ranking again restores them, and with them the place that GiveReward pays by.
  CheckFinisherOnButton();
}

void RaceEventManager::ShowRacePanel() {
  HomeLayoutManager::PopupIsOpen = true;
  WriteInfoTexts();
  // Done before the panel is shown: MoveRacer then sets the bars directly, where in view they
  // would slide and hold back the result.
  SetRaceSliderValues(true);
  racePanel->SetActive(true);
}

void RaceEventManager::OnRaceCloseBtnClick() {
  GameManager::PlayButtonClick();
  racePanel->SetActive(false);
  HomeLayoutManager::PopupIsOpen = false;
}

void RaceEventManager::OnClaimBtnClick() {
  // One transaction, so the gold and the end of the race are saved together. The reward goes
  // first, while the claim panel is still in view for the gold to fly from.
  const SaveTransaction claim;
  GiveReward();
  CloseRace();
}

void RaceEventManager::OnFailOkBtnClick() { CloseRace(); }

void RaceEventManager::GiveReward() {
  const int gold = kGoldRewardAmounts.at(yourIndex_);
  DataModel::GoldCount += gold;
  AmplitudeManager::SendResourceChangeEvent("coin", gold, DataModel::GoldCount, "raceevent_reward");
  AmplitudeManager::RaceEvents("coin", gold, fmt::format("{}.", yourIndex_ + 1));
  goldUFO->FlyFrom(*claimPanel, gold);
}

void RaceEventManager::CloseRace() {
  ++RaceIndex;
  RaceEventStarted = false;
  RaceEventFinished = false;
  IsJoinedRace = false;
  racePanel->SetActive(false);
  mainRaceBtnObj->SetActive(false);
}

void RaceEventManager::OnUFOEnd() { mainPage->RefreshGold(); }

}  // namespace kestrow::RaceEvent
