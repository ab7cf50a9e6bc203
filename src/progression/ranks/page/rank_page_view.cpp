/*
 * Builds the hidden rank page once: the backdrop, the scrolling road with a row for each rank,
 * then the header over the list's top. On the way it fills in the handles that RankManager works
 * with later, such as the list's view, the green line and the rows, so `rankData` must be loaded
 * before. Whenever the page is shown, its controller fires `shown`, and RankManager then fills the
 * rows, scrolls to the player's own and marks the progress.
 */
#include "progression/ranks/page/rank_page_view.h"

#include "art/effects/ui_effects.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "engine/render/model_picture.h"
#include "engine/render/world_cover.h"
#include "progression/ranks/page/rank_road_item.h"
#include "progression/ranks/page/rank_row_view.h"
#include "progression/ranks/page/road_map_ui_controller.h"
#include "progression/ranks/rank_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

constexpr int kTextRanks = 12020;

// A card is 206 high, so this step leaves 44 between two cards. RankManager::ClearTheHeader relies
// on such a gap to fit the header's edge into.
constexpr float kRowStep = 250;
constexpr float kFirstRowY = 740;  ///< Lets the first row scroll to its place on the tallest screen.
constexpr float kHeaderHeight = 290;
constexpr float kGroundHeight = 385;

float RowY(int rank) { return kFirstRowY + rank * kRowStep; }

Sprite StationPicture() {
  return PictureOf("rank page station",
                   [](Node& root) {
                     sets::AddPoliceStation(root, {.euler = {0, 180, 0}});
                   },
                   {.width = 512, .height = 384, .yaw = 14, .pitch = 6, .margin = 0.01f});
}

/// The road climbs from the station's lawn into the night. Both run on past its ends, for when it is pulled.
void AddScenery(Node& road) {
  AddShape(road, "Sky", Stretched({-400, 0, -400, 0}), {.fill = palette::kNavy, .fillBottom = palette::kSky});
  // The pivot is on the top edge, so the grass begins at kGroundHeight and hangs down to 385 -
  // 1400 = -1015, far below the road's own bottom.
  AddShape(road, "Lawn", {anchor::kBottom, {0, kGroundHeight}, {2000, 1400}, {0.5f, 1}},
           {.fill = palette::kGrass, .outline = kit::kOutline, .outlineColor = palette::kLeaf});
  kit::AddIcon(road, "Station", {anchor::kBottom, {130, kGroundHeight + 85}, {420, 315}}, StationPicture());
  for (const float x : {-190, 440}) {
    kit::AddIcon(road, "Tree", {anchor::kBottom, {x, kGroundHeight + 30}, {170, 170}}, EmojiSprite("🌳"));
  }
}

// Each line has its pivot at its left end and is turned by 90 degrees, so it grows upwards from
// `from`. With ten ranks the track is 9 * 250 = 2250 long. The green line stays at no length until
// RankManager::MarkProgress.
RectTransform& AddLines(Node& road, int topRank) {
  const auto add = [&](const char* name, float from, Vec2 size, Color color) -> RectTransform& {
    Shape& line = AddShape(road, name, {anchor::kBottom, {kRankMedalX, from}, size, {0, 0.5f}},
                           {.fill = color, .radius = 14});
    line.GetNode().SetLocalEuler({0, 0, 90});
    return line.GetRect();
  };
  add("Track", RowY(0), {RowY(topRank) - RowY(0), 48}, palette::kInk);
  return add("GreenLine", RowY(0), {0, 34}, palette::kGreen);
}

/// It also hides the frame before the list has scrolled.
Tween FadeIn(Node& list) {
  Group& group = list.Require<Group>();
  group.alpha = 0;
  // RankManager waits one frame before it scrolls, about 0.017 s at 60 frames a second. The delay
  // outlasts that, and the alpha of 0 holds meanwhile.
  return tween::Fade(group, 1, 0.18f).SetDelay(0.03f).SetUnscaled();
}

void AddRoad(Node& page, RankManager& ranks) {
  const kit::ListParts list = kit::AddScrollList(page, "RankList", Stretched(), {.padding = {}});
  const int topRank = std::ssize(ranks.rankData) - 1;
  Node& road = AddRect(*list.content, "Road", {.size = {0, RowY(topRank) + kHeaderHeight + 200}});
  AddScenery(road);
  // FadeIn requires this group on the list's node.
  list.node->Add<Group>();
  list.node->Add<kit::PlayWhenShown>(FadeIn);
  ranks.scrollView = list.view;
  ranks.greenLine = AddLines(road, topRank);
  for (int i = 0; i <= topRank; ++i) {
    RankData& rank = ranks.rankData[i];
    rank.item = AddRankRow(road, fmt::format("Rank{}", i), RowY(i), !rank.gifts.empty());
  }
  ranks.selectedParticle =
      AddUiEffect(road, UiEffect::Twinkle, {}, EffectStart::OnEnable).GetNode().SetLocalScale(0.6f);
}

void AddHeader(Node& page, RankManager& ranks, RoadMapUIController& controller) {
  // The plate starts 60 above the page's top and is 350 high, so its lower edge lies kHeaderHeight
  // = 290 below the top.
  const Placement top{anchor::kTopEdge, {0, 60}, {40, kHeaderHeight + 60}, {0.5f, 1}};
  kit::Plate& header = kit::AddPlate(page, "Header", top, {.tone = kit::kNavy, .radius = 0, .gloss = false});
  header.blocksTouches = true;
  ranks.header = header.GetRect();
  kit::AddRibbon(page, "Title", {anchor::kTop, {0, -104}, {600, 140}}, kTextRanks);
  ranks.rankName = kit::AddText(page, "OwnRank", {anchor::kTop, {0, -228}, {800, 72}}, "",
                                kit::Outlined(56, palette::kYellow));
  Button& close = *kit::AddCloseButton(page).button;
  close.clicked.Add(GameManager::PlayButtonClick);
  close.clicked.Add(controller, &RoadMapUIController::OnButtonClose);
}

}  // namespace

RoadMapUIController& BuildRankPage(HomeSlots& home, RankManager& ranks) {
  // Hidden from the start, because the controller fires `shown` on being enabled, and
  // RankManager's answer needs the rows that AddRoad makes.
  Node& page = AddRect(*home.popupLayer, "RankPage").SetActive(false);
  page.Add<WorldCover>();
  auto& controller = page.Add<RoadMapUIController>();
  controller.shown.Add(ranks, &RankManager::OnShow);
  AddShape(page, "Backdrop", Stretched(-4), {.fill = palette::kNavy}).blocksTouches = true;
  AddRoad(page, ranks);
  AddHeader(page, ranks, controller);
  home.CloseBeforeOverlays(page);
  return controller;
}

}  // namespace kestrow
