/*
 * Fills the home tab with a play area at the bottom and a rail of buttons at either side. Taps go
 * to methods of MainPageManager or GameManager, and the page gets handles to the parts it works
 * with. The rails and the boost strip are stored in HomeSlots, where other builders can reach
 * them.
 */
#include "shell/home/home_page_view.h"

#include "art/ui/kit.h"
#include "core/localization/shared_texts.h"
#include "core/persistence/data_model.h"
#include "engine/text/emoji.h"
#include "engine/ui/layout/layouts.h"
#include "shell/flow/game_manager.h"
#include "shell/home/home_slots.h"
#include "shell/home/link_button.h"
#include "shell/roadmap/roadmap_scene.h"

namespace kestrow {
namespace {

constexpr int kTextMoreGames = 11003;

constexpr float kPlayRoom = 240;
constexpr float kRailInset = 94;
constexpr float kLinkSide = kit::kSmallestTouch;
const Vec2 kBoostStripSize{440, kit::kSmallestTouch};

/// A tablet's bottom bar is taller but its play area is not, so there the area is lifted clear of the bar.
class AboveBottomBar final : public Component {
 public:
  explicit AboveBottomBar(RectTransform& bottomBar) : bottomBar_(bottomBar) {}

 private:
  void OnLateUpdate() override {
    RectTransform& area = RectOf(*this);
    // Keeps the area's top at least kPlayRoom above the bar. With a bar of 300 and an area of 500
    // the lift is 300 + 240 - 500 = 40; a bar of 200 would give -60, which the max turns into 0.
    area.SetAnchoredPosition({0, std::max(0.0f, bottomBar_->Size().y + kPlayRoom - area.Size().y)});
  }

  Handle<RectTransform> bottomBar_;
};

void BuildPlayButton(HomeSlots& slots, Node& area) {
  const kit::ButtonParts play = kit::AddButton(area, "PlayButton", {anchor::kTop, {0, -106}, {520, 190}},
                                               {.text = kTextPlay, .caption = "", .pulse = true});
  play.node->Add<kit::PlayWhenShown>(kit::PopIn);
  play.button->clicked.Add(*slots.mainPage, &MainPageManager::OnPlayButtonClick);
  slots.mainPage->playButtonLvlTxt = play.caption;
  slots.SetTutorialButton(TutorialTypes::Play, *play.button);
}

Button& AddRoundButton(Node& grid, std::string name, const char* emoji) {
  const kit::ButtonOptions look{.tone = kit::kPaper, .icon = EmojiSprite(emoji), .round = true};
  return *kit::AddIconButton(grid, std::move(name), {.size = Vec2(kLinkSide)}, look).button;
}

void AddCommunityLink(Node& grid, std::string name, const char* emoji, const QuorString& link, Action open) {
  Button& button = AddRoundButton(grid, std::move(name), emoji);
  button.clicked.Add(std::move(open));
  // The lambda reads the link whenever it is asked, not once at build time. It holds a reference,
  // so link must outlive the button.
  HideWithoutLink(button.GetNode(), [&link] { return link.Value(); });
}

void BuildLinks(Node& area, MainPageManager& page) {
  // The square holds two cells and the gap each way, just enough for the four buttons below.
  Node& grid = AddRect(area, "Links", {anchor::kTopRight, {-126, -106}, Vec2(2 * kLinkSide + 12)});
  grid.Add<GridLayout>(GridOptions{.cell = Vec2(kLinkSide), .spacing = {12, 12}, .columns = 2});
  grid.Add<kit::PlayWhenShown>(kit::PopIn);
  AddRoundButton(grid, "NotificationsButton", "🔔")
      .clicked.Add(page, &MainPageManager::Button_OnShowNotifButtonPressed);
  AddCommunityLink(grid, "DiscordButton", "💬", DataModel::DiscordLink, GameManager::Button_Discord);
  AddCommunityLink(grid, "InstagramButton", "📸", DataModel::InstagramLink, GameManager::Button_Instagram);
  AddCommunityLink(grid, "TiktokButton", "🎬", DataModel::TiktokLink, GameManager::Button_Tiktok);
}

Node& BuildRails(HomeSlots& slots) {
  Node& rails = AddRect(*slots.homePage, "Rails");
  const auto edge = [](Anchors side, float x, float bottom, float top) {
    // Turns insets into a centre and a size: with bottom 300 and top 24 the height is 324 less
    // than the parent's and the centre moves up by 138, so the lower end rises 300 and the upper
    // drops 24. The width is 0, as the column brings its own.
    return Placement{side, {x, (bottom - top) / 2}, {0, -bottom - top}};
  };
  // Its buttons gather at the bottom, and its top inset leaves out the roadmap's height. The right
  // rail's gather at the top, with the boost strip's height kept free below.
  slots.leftRail =
      AddButtonRail(rails, "LeftRail", edge(anchor::kLeftEdge, kRailInset, 62, kRoadmapHeight + 24), true);
  slots.rightRail = AddButtonRail(rails, "RightRail",
                                  edge(anchor::kRightEdge, -kRailInset, 310 + kBoostStripSize.y, 24), false);

  RailButton& promo = AddRailButton(*slots.rightRail, "CrossPromoButton",
                                    {.order = RailOrder::CrossPromo,
                                     .icon = EmojiSprite("🎮"),
                                     .caption = kTextMoreGames,
                                     .tone = kit::kGreen});
  promo.button->clicked.Add(*slots.mainPage, &MainPageManager::OnCrossPromoBtnClick);
  slots.mainPage->crossPromoButton = promo.GetNode();
  return rails;
}

}  // namespace

void BuildHomePage(HomeSlots& slots) {
  MainPageManager& page = *slots.mainPage;
  HomeLayoutManager::BottomItem& tab = slots.Tab(HomeLayoutManager::HomeTabIndex);
  tab.onPageShowing.Add(page, &MainPageManager::OnShow);
  page.homePage = slots.root;

  Node& playArea = AddRect(*tab.page, "PlayArea", {anchor::kBottomEdge, {}, {}, {0.5f, 0}});
  page.playButtonsRectTra = RectOf(playArea);
  // The bar's rect is dereferenced here, so it must be set on the page before this runs.
  playArea.Add<AboveBottomBar>(*page.bottomButtonRectTra);
  BuildPlayButton(slots, playArea);
  BuildLinks(playArea, page);
  page.openAfterPlayButton = {playArea, BuildRails(slots)};
  // The pivot is the strip's lower right corner, so the strip stands 8 units above the play area's
  // top edge.
  slots.boostStrip = AddRect(playArea, "BoostStrip", {anchor::kTopRight, {-24, 8}, kBoostStripSize, {1, 0}});
}

}  // namespace kestrow
