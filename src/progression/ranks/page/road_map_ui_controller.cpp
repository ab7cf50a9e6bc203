#include "progression/ranks/page/road_map_ui_controller.h"

#include <utility>

#include "core/persistence/data_model.h"
#include "services/analytics/first_time.h"
#include "shell/captain/captain_controller.h"
#include "shell/home/layout/home_layout_manager.h"

namespace kestrow {
namespace {

constexpr int kTextCaptainOnRanks = 900;

Routine Introduce() {
  // Under the tutorial, the tap that opened the page goes on to dismiss the captain.
  co_await NextFrame();
  ReportOnce(DataModel::FtueMainRoadmapShow, report::FtueStep::RankPageOpen);
  CaptainController& captain = *CaptainController::Instance();
  captain.SkipCaptainWhenTutorial();
  captain.SendCaptainMessage({.localID = kTextCaptainOnRanks, .pose = CaptainPose::Pointing, .posY = -550});
  DataModel::IsCaptainShowedRoadMap = true;
}

}  // namespace

void RoadMapUIController::OnButtonOpen() {
  HomeLayoutManager::PopupIsOpen = true;
  GetNode().SetActive(true);
  introducing_ = !DataModel::IsCaptainShowedRoadMap;
  if (introducing_) StartRoutine(Introduce());
}

void RoadMapUIController::OnButtonClose() {
  HomeLayoutManager::PopupIsOpen = false;
  GetNode().SetActive(false);
  // His words are about the page: left standing, they covered the home page and its Play button once Back
  // had closed the page under them.
  if (std::exchange(introducing_, false) && CaptainController::IsSpeaking())
    CaptainController::Instance()->SkipCaptainWhenTutorial();
}

}  // namespace kestrow
