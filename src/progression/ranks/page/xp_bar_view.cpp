/*
 * Builds the home page's XP bar as one large button and connects it to the ranks: a tap opens the
 * rank page, and a change of rank refreshes the bar.
 */
#include "progression/ranks/page/xp_bar_view.h"

#include "art/ui/kit.h"
#include "progression/ranks/page/road_map_ui_controller.h"
#include "progression/ranks/page/roadmap_slider_manager.h"
#include "progression/ranks/rank_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/home/home_slots.h"

namespace kestrow {

void BuildXpBar(HomeSlots& home, RankManager& ranks, RoadMapUIController& page) {
  auto& button =
      AddElement<Button>(*home.rankBar, "RankButton", {anchor::kAcross, {}, {0, kit::kSmallestTouch}});
  button.clicked.Add(GameManager::PlayButtonClick);
  button.clicked.Add(page, &RoadMapUIController::OnButtonOpen);
  home.SetTutorialButton(TutorialTypes::RoadMap, button);

  Node& body = kit::AddPressBody(button);
  const kit::BarParts bar = kit::AddBar(body, "XpBar", Stretched({56, 16, 40, 16}), {.text = ""});
  Image& gift = kit::AddIcon(body, "NextGift", {anchor::kRight, {-36, 2}, {80, 80}}, EmojiSprite("🎁"));
  gift.GetNode().Add<kit::PlayWhenShown>(kit::Wiggle);

  auto& manager = home.managers->Add<RoadmapSliderManager>();
  // `Refresh` uses these four handles unchecked, so they are set before anything can call it.
  manager.rankManager = ranks;
  manager.iconImg = kit::AddIcon(body, "Insignia", {anchor::kLeft, {44, 0}, {104, 104}});
  manager.slider = bar.slider;
  manager.sliderTxt = bar.label;
  // XP gained within a rank does not fire this event. The bar then moves only when `Refresh` is
  // called, for which it is published as the current IRankBar.
  ranks.rankChanged.Add(manager, &RoadmapSliderManager::Refresh);
  IRankBar::current = manager;
}

}  // namespace kestrow
