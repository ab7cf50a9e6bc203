/*
 * Runs the promotion ceremony as a routine and pays its reward. RankUp hides the menus and the
 * home world, shows the set, sends the insignia off and then celebrates, which opens the offer. A
 * paid reward or the continue button ends in CloseRankUp, which brings the home screen back.
 * StopRankup cuts the routine short instead and leaves the menus hidden; `menusHidden_` remembers
 * this until OnEnable can show them.
 */
#include "progression/ranks/ceremony/rank_up_manager.h"

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/debug_utils.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "progression/ranks/rank_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/event_catalogue.h"
#include "shell/captain/captain_controller.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/tickets/skip_it_tickets.h"
#include "shell/toasts/in_game_noti_manager.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow {
namespace {

constexpr int kCelebrations = 5;
// Together they make 2.5 seconds from the start of the celebration until the button takes touches.
constexpr float kContinueDelay = 2.02f, kContinueFade = 0.48f;

/// Said again at every step, since the end of a transition or a panel may have announced the menu.
void HideMenu() { QuorBus::Publish(MenuEvents::HIDE_MAINMENU); }

void CloseTutorial() {
  if (TutorialFocuser::instance->IsActive()) TutorialFocuser::instance->ForceClose();
}

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
  for (const Handle<Node>& node : nodes) node->SetActive(active);
}

}  // namespace

void RankUpManager::OnCreate() {
  Singleton::OnCreate();
  GameLinks::Current().promotion = this;
  DebugUtils::MonitorAction("RankUpManager_", "RankUpManagerInit", &RankUpManager::RankUpManagerInit, this);
}

void RankUpManager::RankUpManagerInit() {
  canvas->SetActive(false);
  QuorBus::Subscribe("OnOpenLevel", this, &RankUpManager::OnOpenPlayRankUpClose);
}

// The level that cut a ceremony short is over.
void RankUpManager::OnEnable() {
  // While the canvas is up a ceremony is still showing, and the menus have to stay hidden.
  if (menusHidden_ && !canvas->IsActiveSelf()) ShowMenus(true);
}

void RankUpManager::OnLateUpdate() {
  // Repeated late in each frame, because others may show the homepage during the ceremony.
  if (canvas->IsActiveSelf()) homepage->SetActive(false);
}

void RankUpManager::RankUp() {
  // Calling again restarts the ceremony. Without the stop, two routines would step through the
  // same models and triggers.
  ceremony_.Stop();
  ceremony_ = StartRoutine(StartRankUp());
}

Routine RankUpManager::StartRankUp() {
  // Read once, before the first wait, so the insignia that flies belongs to the rank announced at
  // the start.
  const int rank = DataModel::RankIndex;
  isRankUped = true;
  TakeTheScreen();
  PresentOfficer();
  co_await Seconds(waitStartRot);

  CloseTutorial();
  HideMenu();
  RankModelMovementPart(rank);
  co_await Seconds(0.2f);

  HideMenu();
  levelUpAnim->SetTrigger("RankUp");
  // With the defaults this is 1.0 second after the 0.2 above, so the celebration begins 0.6
  // seconds after the flight has ended and 1.7 after the ceremony began.
  co_await Seconds(rankMoveTime + 0.4f);

  HideMenu();
  Celebrate();
}

void RankUpManager::TakeTheScreen() {
  HideMenu();
  CloseTutorial();
  MainPageManager::Instance()->KillPoliceTween();
  MainPageOrganizator::Instance()->HideCloseBefore();
  ShowStation(true);
  ShowMenus(false);
  rewardButton->SetActive(false);
  DisarmContinueButton();
  canvas->SetActive(true);
  SoundManager::Play(WhichSound::Success);
}

void RankUpManager::PresentOfficer() {
  ResetModels();
  // Showing the station enables the helper, which puts on the current rank's insignia at once.
  // Both sides are cleared after that, so ShowStation has to come first, or the officer would
  // already wear what is about to fly in.
  rankTarget->CloseSelected(true, true);
  rankName->SetText(Localizator::Localize(rankManager->CurrentRank().localID));
  police->SetTrigger("RankUp");
  SoundManager::Play(WhichSound::RutbeAtlama);
  started.Fire();
}

void RankUpManager::RankModelMovementPart(int rank) {
  Node& slot = rankTarget->GetItemR(rank);
  rankModels.at(rank).FlyTo(slot, rankMoveTime, easeType, [this, &slot] {
    // The slot's position is read at the landing and not at the start, since the arm moves during
    // the flight.
    armParticle->GetNode().SetPosition(slot.Position());
    armParticle->Play();
    landed.Fire();
  });
}

void RankUpManager::Celebrate() {
  rewardButton->SetActive(true);
  tween::Fade(*continueButton, 1, kContinueFade).SetDelay(kContinueDelay).OnComplete([this] {
    // Set at the end of the fade, so a button that is still faint does not take a tap.
    continueButton->blocksTouches = true;
  });
  police->CrossFade(fmt::format("Rand{}", Random().Range(0, kCelebrations)), 0.1f);
  for (const Handle<ParticleEffect>& confetti : confetties) confetti->Play();
  celebrated.Fire();
}

void RankUpManager::DisarmContinueButton() {
  // A fade still pending from an earlier ceremony would otherwise bring the button back, and its
  // completion would arm it, in the middle of this one.
  tween::Kill(*continueButton);
  continueButton->alpha = 0;
  continueButton->blocksTouches = false;
}

void RankUpManager::OnGetRewardButtonClicked() {
  Helper::Vibrate(VibrationType::Light);
  if (const int tickets = SkipItTickets::SkipItTicketCount(); tickets > 0) {
    const SaveTransaction payment;  // The reward and the ticket that bought it.
    PayReward();
    // Evaluated before `payment` is destroyed, so the ticket is spent within the same transaction
    // as the reward.
    return SkipItTickets::Instance()->SetSkipItTicketCount(tickets - 1);
  }
  report::AdContext(report::AdReason::RankUpCoins);
  // The answer may come after this object is gone, so the lambda holds a handle and tests it.
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (self) self->OnAdAnswered(response);
  });
}

void RankUpManager::OnAdAnswered(const RewardedResponse& response) {
  // A failed ad leaves the ceremony open, so the player can try again or continue.
  response.isRewardedCompleted ? PayReward() : ShowToast(kTextAdFailed);
}

void RankUpManager::PayReward() {
  const SaveTransaction reward;
  DataModel::GoldCount += kRewardGold;
  // Reported after the addition, so the balance includes the reward: 250 coins are reported as
  // 1250.
  report::ResourceChange(report::Resource::Coin, kRewardGold, DataModel::GoldCount, report::Source::RankUp);
  CloseRankUp();
  MainPageManager::Instance()->RefreshGold();
}

void RankUpManager::OnContinueButtonClicked() {
  Helper::Vibrate(VibrationType::Light);
  CloseRankUp();
}

void RankUpManager::CloseRankUp() {
  Resetting(true);
  CaptainController::Instance()->SkipCaptainWhenTutorial();
  ShowStation(false);
  HomeLayoutManager::Instance()->SelectTab(HomeLayoutManager::HomeTabIndex);
  // Fires after ShowStation has brought the home world back: its platforms sink on being shown,
  // and the subscriber lifts them again.
  closed.Fire();
  MainPageOrganizator::Instance()->OnActivePopupEnded();
  QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
}

void RankUpManager::StopRankup() {
  ceremony_.Stop();
  // Needed here because Resetting(false) returns before it gets to the models.
  ResetModels();
  Resetting(false);
  CaptainController::Instance()->SkipCaptainWhenTutorial();
  ShowStation(false);
}

void RankUpManager::Resetting(bool isContinue) {
  police->SetTrigger("RankUpEnd");
  canvas->SetActive(false);
  if (!isContinue) return;
  ShowMenus(true);
  ResetModels();
}

void RankUpManager::ResetModels() {
  for (const RankModel& model : rankModels) model.Reset();
}

void RankUpManager::ShowStation(bool shown) {
  SetAllActive(stationCloseObjects, !shown);
  policeStation->SetActive(shown);
}

void RankUpManager::ShowMenus(bool shown) {
  menusHidden_ = !shown;
  SetAllActive(closeObjects, shown);
}

}  // namespace kestrow
