/*
 * Assembles the home screen by passing one HomeSlots through a fixed series of builders, which
 * find in it what they need and add their own parts.
 */
#include "shell/home/home_screen.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "shell/home/flyer_view.h"
#include "shell/home/home_page_view.h"
#include "shell/home/layout/layout_view.h"
#include "shell/home/overlays/invitation_views.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/home/set/home_set.h"
#include "shell/home/top_bar_view.h"
#include "shell/layers.h"
#include "shell/roadmap/roadmap_scene.h"
#include "shell/settings/settings_view.h"
#include "shell/tutorials/tutorial_views.h"

namespace kestrow {
namespace {

// The flyers get a canvas outside the Home root, and the managers a root of their own, so hiding
// Home leaves both alone.
HomeSlots BuildSkeleton(Scene& scene) {
  Node& managers = scene.AddRoot("HomeManagers");
  Node& root = scene.AddRoot("Home");
  return {.scene = scene,
          .managers = managers,
          .root = root,
          .mainPage = managers.Add<MainPageManager>(),
          .queue = managers.Add<MainPageOrganizator>(),
          .popups = managers.Add<PopupManager>(),
          .popupLayer = AddCanvas(root, "Popups", layers::kPopups),
          .flyerLayer = AddCanvas(scene, "Flyers", layers::kFlyers)};
}

}  // namespace

HomeSlots BuildHome(Scene& scene) {
  HomeSlots slots = BuildSkeleton(scene);
  // The order matters: BuildHomePage needs the home tab and the bottom bar's rect, and
  // BuildHomeFlyers reads the icons of the gold, diamond and xp counters.
  BuildTutorials(slots);
  BuildLayout(slots);
  BuildHomeSet(slots);
  BuildHomePage(slots);
  BuildTopBar(slots);
  BuildHomeFlyers(slots);
  BuildRoadmap(slots);
  BuildSettings(slots);
  BuildInvitations(slots);
  return slots;
}

}  // namespace kestrow
