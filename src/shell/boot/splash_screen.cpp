#include "shell/boot/splash_screen.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "engine/render/renderer.h"
#include "engine/render/world_cover.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "services/ads/ad_manager.h"
#include "services/service_events.h"
#include "shell/creation/character_selection.h"
#include "shell/flow/level_manager.h"
#include "shell/home/layout/home_layout_manager.h"

namespace kestrow {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr double kLongestBannerWait = 10;
constexpr double kLongestWarmUp = 0.5;

void LoadFirstRewarded() { QuorBus::Publish(AdBusEvents::FIRST_LOAD_REWARDED); }

}  // namespace

void SplashScreen::DuringAnimation() { HomeLayoutManager::PopupIsOpen = true; }

void SplashScreen::OnAnimationComplete() {
  if (!firstOpen) {
    HomeLayoutManager::PopupIsOpen = false;
    OpenFirstScreen();
    if (!Renderer::Exists() || Renderer::Current().IsWorldWarm()) {
      FadeAway();
    } else {
      StartRoutine(FadeWhenWarm());
    }
  }
  StartRoutine(TryBannerAgain());
}

// The world beneath has been drawn out of sight, and a few frames more let it meet the last of what it is
// drawn with, which would otherwise hold up the first frame in which it shows.
Routine SplashScreen::FadeWhenWarm() {
  const double giveUpAt = Time::Now(TimeBase::Unscaled) + kLongestWarmUp;
  while (!Renderer::Current().IsWorldWarm() && Time::Now(TimeBase::Unscaled) < giveUpAt) co_await NextFrame();
  FadeAway();
}

void SplashScreen::FadeAway() {
  root->blocksTouches = false;
  if (cover) cover->SetEnabled(false);
  // What scripts/startup times the first screen by: from here the touches reach it.
  Log::Info("[SplashScreen] The first screen takes touches");
  tween::Fade(*root, 0, kFadeSeconds).SetUnscaled().OnComplete([this] { root->GetNode().SetActive(false); });
}

void SplashScreen::OpenFirstScreen() {
  if (door) {
    StayAtHome();
    door();
  } else if (DataModel::CurrentLevel != 0 || DataModel::EnteredChaseLevel) {
    StayAtHome();
  } else if (DataModel::CharacterSelectionEnded) {
    levelManager->LoadLevel(LoadFirstRewarded);
  } else {
    StartCreation();
  }
}

void SplashScreen::StayAtHome() {
  selection->SetActive(false);
  LoadFirstRewarded();
}

void SplashScreen::StartCreation() {
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
  homeLayout->SetActive(false);
  selection->SetActive(true);
  selection->StartSelection();
}

Routine SplashScreen::TryBannerAgain() {
  const double giveUpAt = Time::Now(TimeBase::Unscaled) + kLongestBannerWait;
  while (!AdManager::IsAdSdkInitialized() && Time::Now(TimeBase::Unscaled) < giveUpAt) co_await NextFrame();
  AdManager::ShowBanner();
}

}  // namespace kestrow
