/*
 * Covers the screen, starts a load or unload behind it and uncovers it again, driven by two
 * animator events. Show stores the type and the callback and plays "Enter"; the midpoint event
 * dispatches the stored type and then runs the callback. Unload and Show run on into "Exit" by
 * themselves, while the other types hold "Center" until OnSceneLoaded plays "Exit". The end event
 * hides the curtain and clears onTransition.
 */
#include "shell/flow/transition.h"

#include "art/model/model_cache.h"
#include "core/events/quor_bus.h"
#include "core/util/device/memory.h"
#include "core/util/timing/timer.h"
#include "engine/animation/animator.h"
#include "services/ads/ad_manager.h"
#include "shell/creation/character_selection.h"
#include "shell/flow/level_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/needs/race.h"
#include "shell/needs/ranks.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow {
namespace {

/// How far into "Enter" the screen is covered, with the midpoint still to come.
constexpr float kShutAt = 0.95f;

}  // namespace

void Transition::OnStart() {
  // Both events write the same flag, so the last one published before an unload decides whether it
  // counts as a replay.
  QuorBus::Subscribe(EndPanelEvents::FAIL_SCREEN_REPLAY, this, &Transition::SetFailScreenReplay);
  QuorBus::Subscribe(EndPanelEvents::ON_LEVEL_END_SCREEN, this, &Transition::SetFailScreenReplay);
}

void Transition::Show(LoadType type, Action callback) {
  HomeLayoutManager::PopupIsOpen = true;
  callback_ = std::move(callback);
  loadType_ = type;
  onTransition = true;
  isClosing_ = true;
  animObj->SetActive(true);
  // A curtain that is shut already, as for a replay, does not fly open in order to close.
  animator->Play("Enter", {.from = animator->CurrentState() == "Center" ? kShutAt : 0});
  animator->SetBool("IsUnload", type == LoadType::Unload || type == LoadType::Show);
}

void Transition::OnCenterPointAnimationEvent() {
  // Cleared before Dispatch, so that OnSceneLoaded can lift the curtain even if a load reports it
  // from inside the call.
  isClosing_ = false;
  charSelect->SetActive(false);
  if (IRace::current) IRace::current->HideStarterPanel();
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
  Dispatch();
  // A copy, since the callback may start the next transition.
  CallIfSet(Action(callback_));
  AdManager::ShowBanner();
}

void Transition::Dispatch() {
  switch (loadType_) {
    case LoadType::Load:
    case LoadType::ForcedLoad: return levelManager->LoadLevel();
    case LoadType::Unload: return OnUnLoadLevel();
    case LoadType::Catch: return levelManager->LoadCatchLevel();
    case LoadType::OperationBomb: return levelManager->LoadOperationLevel(false);
    case LoadType::OperationShoot: return levelManager->LoadOperationLevel(true);
    case LoadType::OperationTribune: return levelManager->LoadOperationTribune();
    case LoadType::Crime:
    case LoadType::Show: return;
  }
}

void Transition::OnUnLoadLevel() {
  ForgetIdleMeshes();
  ReturnFreeMemory();
  // The exchange uses the flag up: a replay skips onUnload once, and the next unload fires it
  // unless the flag is set anew.
  if (!std::exchange(isFromReplay, false)) onUnload.Fire();
}

void Transition::OnSceneLoaded() {
  // A replayed level is ready before the curtain has closed, and its midpoint must still come.
  if (!isClosing_) animator->Play("Exit");
  MainPageOrganizator::Instance()->CloseAll();
  if (IRankUp::current) IRankUp::current->StopRankup();
  TutorialFocuser::instance->ForceClose();
}

// Plays "Center" directly, so no midpoint comes: nothing is dispatched, no callback runs and
// isClosing_ stays false, which lets OnSceneLoaded lift the curtain. During a running transition
// it does nothing.
void Transition::CoverAtOnce() {
  if (std::exchange(onTransition, true)) return;
  animObj->SetActive(true);
  animator->Play("Center");
}

void Transition::OnEndPointAnimationEvent() {
  HomeLayoutManager::PopupIsOpen = false;
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
  animObj->SetActive(false);
  onTransition = false;
  if (IsBackOnHomeTab()) QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
}

// An Unload alone does not prove a return home, since a level may be playing by the time the
// curtain has opened.
bool Transition::IsBackOnHomeTab() const {
  const Handle<HomeLayoutManager> home = HomeLayoutManager::Instance();
  return loadType_ == LoadType::Unload && !levelManager->IsLevelPlaying() && home &&
         home->SelectedButtonIndex() == HomeLayoutManager::HomeTabIndex;
}

}  // namespace kestrow
