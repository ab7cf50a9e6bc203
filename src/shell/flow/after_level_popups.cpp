// LevelManager: the overlays that the home page owes the player.

#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "engine/base/log.h"
#include "services/analytics/first_time.h"
#include "services/notifications/local_noti_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/needs/ad_ladder.h"
#include "shell/needs/boosts.h"
#include "shell/needs/ladders.h"

namespace kestrow {
namespace {

constexpr int kFirstCalendarLevel = 2;
constexpr int kFirstQuestTutorialLevel = 11;
constexpr int kTopRank = 12;

MainPageOrganizator& Queue() { return *MainPageOrganizator::Instance(); }

void RequestOnce(QuorBool& showed, TutorialTypes tutorial) {
  if (showed) return;
  // The flag is set when the tutorial is queued, not when it has been seen, so later calls return
  // above and cannot queue it twice.
  showed = true;
  Queue().SendTutorialRequest(tutorial);
}

// A side game without a ladder counts as closed.
bool IsLadderOpen(SideGame game) { return IMissionLadder::Of(game) && IMissionLadder::Of(game)->State(); }

void RequestTutorials() {
  // This test has to stand before `RequestOnce`, which sets the same flag: the report and the
  // popup mark belong to the first time only.
  if (!DataModel::RoadMapTutorialShowed) {
    ReportOnce(DataModel::FtueMainRoadmapShow, report::FtueStep::MainMenuRankTutorial);
    RequestOnce(DataModel::RoadMapTutorialShowed, TutorialTypes::RoadMap);
    HomeLayoutManager::PopupIsOpen = true;
  }
  if (DataModel::CurrentLevel >= kFirstQuestTutorialLevel) {
    RequestOnce(DataModel::QuestTutorialShowed, TutorialTypes::Quests);
  }
  if (IsLadderOpen(SideGame::BoardingPuzzle)) RequestOnce(DataModel::BombTutorialShowed, TutorialTypes::Bomb);
  if (IsLadderOpen(SideGame::SeatPuzzle)) RequestOnce(DataModel::ShooterTutorialShowed, TutorialTypes::Swat);
}

}  // namespace

void LevelManager::CallPopups() {
  if (DataModel::CurrentLevel == 0) return;
  CallNotificationPopup();
  // The server's time is asked for on the first call only and kept. It must be there before
  // `CheckDailyReward`, which compares against it.
  if (!std::exchange(gotOnlineTime_, true)) dateTimeNow_ = QuorDateUtils::GetServerTime();
  CheckDailyReward();
  RequestTutorials();
}

void LevelManager::CallNotificationPopup() {
  const bool isDue = DataModel::CurrentLevel > 1 || DataModel::CurrentLevel % 9 == 0;
  const Handle<LocalNotiManager> notifications = LocalNotiManager::Instance();
  if (!isDue || notifications->IsPermissionAuthorized()) return;
  // The permission is not asked for here: the request waits in the queue with the other overlays,
  // holding its own handle to the manager.
  Queue().SendPromptRequest([notifications] { notifications->RequestPermission(); });
}

void LevelManager::CheckDailyReward() {
  // Level 1 passes the check in `CallPopups` but gets no calendar yet; level 2 is the first that
  // does.
  if (DataModel::CurrentLevel < kFirstCalendarLevel) return;
  if (DataModel::DailyRewardTimer.Value().Day() != dateTimeNow_.Day()) Queue().SendDailyRewardOpenRequest();
}

void LevelManager::CallRankupPopup() {
  const int rank = DataModel::RankIndex;
  // The rank is tested first, so `RankXPs` is not indexed at the top rank. At rank 11 the XP is
  // still compared with entry 11; at 12 the test stops.
  if (rank < kTopRank && DataModel::XP >= DataModel::RankXPs[rank]) Queue().SendRankUpRequest();
}

void LevelManager::CallLuckySpinnerPopup(bool overrideIsHomePage) {
  GameManager::PlayButtonClick();
  report::ButtonPressed(report::HomeButton::LuckySpinner);
  Queue().SendPopupRequest(PopupType::LuckySpinner, overrideIsHomePage);
}

void LevelManager::CallAdLadderPopup() {
  GameManager::PlayButtonClick();
  report::ButtonPressed(report::HomeButton::AdLadder);
  // The return ends the method here, so the warning is logged only when there is no ladder to
  // show.
  if (IAdLadder::current) return IAdLadder::current->Show();
  Log::Warning("[LevelManager] CallAdLadderPopup: adLadderPanel reference is not assigned in the Inspector.");
}

void LevelManager::OnLevelEnded(bool isSuccess) {
  // Without a boosts feature the end of a level passes unnoticed.
  if (IBoosts::current) IBoosts::current->OnLevelEnded(isSuccess);
}

}  // namespace kestrow
