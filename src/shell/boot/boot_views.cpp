/*
 * Builds the boot scene's loading view and the main scene's splash from the same title card on the
 * same layer, so that one can take over from the other without a visible jump in the bar.
 */
#include "shell/boot/boot_views.h"

#include "core/localization/localizator_data_manager.h"
#include "engine/render/world_cover.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "shell/boot/loading_scene.h"
#include "shell/boot/splash_screen.h"
#include "shell/boot/title_card.h"
#include "shell/layers.h"
#include "shell/network/internet_checker.h"
#include "shell/network/no_internet_view.h"

namespace kestrow {
namespace {

/// Short, since the bar waits for the first look at the network.
constexpr float kBootCheckDuration = 0.1f;

}  // namespace

void BuildBootScene(Scene& scene) {
  scene.AddRoot("Texts").Add<LocalizatorDataManager>();
  Node& canvas = AddCanvas(scene, "Boot", layers::kSplash);
  // LoadScene waits for the end of the frame before it touches either handle, which leaves time to
  // fill them below, after the component has been added.
  LoadingScene& loading = canvas.Add<LoadingScene>();
  loading.slider = AddTitleCard(canvas, true).bar;
  loading.internetChecker = BuildInternetChecker(scene, kBootCheckDuration);
}

SplashScreen& BuildSplash(Scene& mainScene) {
  Node& canvas = AddCanvas(mainScene, "Splash", layers::kSplash);
  const TitleCard card = AddTitleCard(canvas, false);
  card.bar->SetValue(LoadingScene::kMostProgress);  // Where the boot scene left it, and there it stays.

  SplashScreen& splash = canvas.Add<SplashScreen>();
  // The group and the cover go on the card's node, while the SplashScreen itself sits on the
  // canvas above it.
  splash.root = card.node->Add<Group>();
  splash.cover = card.node->Add<WorldCover>(true);
  return splash;
}

}  // namespace kestrow
