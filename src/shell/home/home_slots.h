#pragma once

#include <vector>

#include "art/ui/counters.h"
#include "shell/home/button_rail.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/popup.h"
#include "shell/home/set/showcase.h"
#include "shell/tutorials/tutorial_types.h"

namespace kestrow {

class MainPageOrganizator;
class MainPageTutorials;
class PopupManager;
class RoadmapPresenter;
class Scene;

/// Where a feature plugs into the home screen, from its own `Build...(HomeSlots&)`. See docs/home.md.
struct HomeSlots {
  Handle<Scene> scene;
  /// Always active: the place for a feature's managers. Nearly all else here is hidden at times.
  Handle<Node> managers;
  /// The set, the pages, the roadmap and the popup layer: what is hidden while a level is open.
  Handle<Node> root;

  Handle<MainPageManager> mainPage;  ///< Also has the five flyers, and takes `avatarPanel`.
  Handle<HomeLayoutManager> layout;  ///< Its node holds the pages and both bars.
  Handle<MainPageOrganizator> queue;
  Handle<PopupManager> popups;
  Handle<MainPageTutorials> tutorials;
  Handle<RoadmapPresenter> roadmapPresenter;
  Handle<Node> roadmap;

  // ---- The top bar, which shows on every tab
  kit::PillParts gold, diamonds, tickets, xp;
  Handle<Node> rankBar;  ///< An empty rect of about 430 x 72 for the XP bar and its button.

  // ---- The home tab
  Handle<Node> homePage;
  Handle<ButtonRail> leftRail;   ///< The side games. Both take `AddRailButton`.
  Handle<ButtonRail> rightRail;  ///< The live events.
  Handle<Node> boostStrip;       ///< An empty rect of 440 x 96 above Play, on the right.

  // ---- The other tabs: empty rects that fill the screen between the two bars
  Handle<Node> leaguePage;     ///< Over a plain backdrop.
  Handle<Node> inventoryPage;  ///< Over the showcase.
  Handle<Node> inventoryMark;  ///< The "!" on its tab.

  // ---- Canvases that cover the screen
  Handle<Node> popupLayer;  ///< For panels and popups; later children lie on top.
  Handle<Node> flyerLayer;  ///< For `AddFlyer`. Never hidden.

  Showcase showcase;

  /// For its `onPageShowing` and `onPageUnShowing`: `slots.Tab(HomeLayoutManager::HomeTabIndex)`.
  HomeLayoutManager::BottomItem& Tab(int index) const { return layout->bottomItems.at(index); }
  /// `popup` must carry an IPopup.
  void RegisterPopup(PopupType type, Node& popup) const;
  /// The button at which that tutorial points. Without one the tutorial is skipped.
  void SetTutorialButton(TutorialTypes type, Button& button) const;
  /// Hides the panel before the queue opens a tutorial or a popup, and on Play.
  void CloseBeforeOverlays(Node& panel) const;
};

}  // namespace kestrow
