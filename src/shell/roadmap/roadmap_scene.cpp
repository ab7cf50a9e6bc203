/*
 * Builds the roadmap under the home page's root: a canvas that starts hidden, a clipping window,
 * and in it a road with its nodes and the current level's marker. The builders store what they
 * create in RoadmapView and RoadmapItem, which fill, move and stretch it later. Heights on the
 * road count upwards from the first node's middle. BuildRoadmap also creates the presenter and
 * gives it the view, but doesn't call its Setup or Initialize.
 */
#include "shell/roadmap/roadmap_scene.h"

#include "art/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/data/record.h"
#include "engine/text/emoji.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "shell/home/home_slots.h"
#include "shell/home/layout/layout_view.h"
#include "shell/layers.h"
#include "shell/roadmap/roadmap_item.h"
#include "shell/roadmap/roadmap_presenter.h"
#include "shell/roadmap/roadmap_view.h"

namespace kestrow {
namespace {

// It must be greater than the view's showPassedCount, since FillItems looks up the current node by
// its place in the row. With 2 passed levels, 8 nodes leave five for the levels ahead.
constexpr int kNodeCount = 8;
// The room on either side of the road's middle. The current node's bubble needs the most: its far
// edge lies (161 - 74.5) * 1.8 + 250 * 1.08 = 426 from the middle, which is 179 at the scale of
// 0.42.
constexpr float kRoadX = 182;
constexpr float kCurrentHeight = 232;  ///< Above the roadmap's lower edge.

// The road is drawn at the size that RoadmapItem's offsets assume, and shown at this scale.
constexpr float kScale = 0.42f;
constexpr float kNodeSide = 149;
// Leaves room for the current node: at rest its disc, 157 wide and scaled by 1.8, reaches 141 from
// its middle and a neighbour's 75, together 216.
constexpr float kNodeStep = 220;
const Vec2 kBubbleSize{250, 270};

std::vector<LevelShowData> ReadBubbles() {
  std::vector<LevelShowData> bubbles;
  for (const Record& row : Record::Load("home/roadmap.json")["bubbles"].Items()) {
    // The row's level counts just for a bubble that unlocks a tab; for a level type the view
    // searches for the level itself.
    bubbles.push_back({.showItem = static_cast<LevelShowItem>(row["item"].Int()),
                       .showLevelIndex = row["level"].Int(0),
                       .sprite = EmojiSprite(row["icon"].Text()),
                       .localizationID = row["text"].Int()});
  }
  return bubbles;
}

/// From the first node's middle upwards; what is drawn reaches `overhang` past both ends.
RectTransform& AddLine(Node& content, std::string name, float width, float overhang, const BoxStyle& style) {
  // The height starts at 0 and is set by the view's StretchLine. With the pivot on the lower edge,
  // the line grows upwards from the first node.
  Node& line = AddRect(content, std::move(name), {.size = {width, 0}, .pivot = {0.5f, 0}});
  // Negative margins push the surface past the line's ends. For the road, 104 is just over half
  // its width of 204, so the round caps lie beyond the outer nodes' middles.
  AddShape(line, "Surface", Stretched({0, -overhang, 0, -overhang}), style);
  return RectOf(line);
}

void AddLines(Node& content, RoadmapView& view) {
  view.backLineRect = AddLine(content, "Road", 204, 104,
                              {.fill = palette::kNavy.WithAlpha(0.92f),
                               .radius = kFullyRound,
                               .outline = 12,
                               .outlineColor = palette::kInk});
  AddShape(view.backLineRect->GetNode(), "CentreLine", {anchor::kUpright, {}, {18, 0}},
           {.fill = palette::kSilver});
  view.frontLineRect = AddLine(content, "Progress", 44, 0, {.fill = palette::kGreen});
}

void AddBubble(RoadmapItem& item) {
  Node& bubble = AddRect(item.GetNode(), "Bubble", {anchor::kLeft, {}, kBubbleSize, {0, 0.5f}});
  const BoxStyle card{.fill = kWhite,
                      .fillBottom = palette::kMist,
                      .radius = 60,
                      .outline = 12,
                      .outlineColor = palette::kInk};
  // A turned square whose left corner makes the bubble's point; the card starts 14 further in to
  // leave room for it.
  AddShape(bubble, "Tail", {anchor::kLeft, {18, 0}, {60, 60}}, {.fill = palette::kInk, .radius = 8})
      .GetNode()
      .SetLocalEuler({0, 0, 45});
  AddShape(bubble, "Card", Stretched({14, 0, 0, 0}), card);
  item.bubbleRectTra = RectOf(bubble);
  // The card's middle lies 14 / 2 = 7 to the right of the bubble's, hence the 7 here and for the
  // name.
  item.eventImg = kit::AddIcon(bubble, "Picture", {.at = {7, 46}, .size = {142, 142}});
  item.eventInfoTxt = kit::AddText(bubble, "Name", {.at = {7, -70}, .size = {196, 92}}, "", kit::Plain(77));
  item.eventInfoTxt->format.wrap = false;
}

void AddNode(Node& parent, int index) {
  auto& button = AddElement<Button>(parent, fmt::format("RoadmapNode{}", index),
                                    {.at = {0, index * kNodeStep}, .size = Vec2(kNodeSide)});
  auto& item = button.GetNode().Add<RoadmapItem>();
  item.btn = button;
  AddBubble(item);
  const kit::PlateStyle disc{.radius = kFullyRound, .outline = 10, .lip = 14, .shadow = false};
  item.backImg = kit::AddPlate(kit::AddPressBody(button), "Disc", {}, disc);
  item.defaultSize = Vec2(kNodeSide);
  item.playButtonSize = Vec2(kNodeSide + 8);
  item.levelTxt =
      kit::AddText(item.backImg->GetNode(), "Level", Stretched({4, 20, 4, 8}), "", kit::Outlined(76));
  item.levelTxt->format.wrap = false;
  item.levelTxt->format.shrinkTo = 0.25f;  // It holds a number, or the word for "play".

  // The beat scales the disc and not the node, whose own scale is set by the view. The track's
  // "Disc" has to match the plate's name above. The view enables the animator on the current node
  // alone.
  const Clip beat{.loop = true,
                  .tracks = {Track::Scale("Disc", {{0, Vec3(1)}, {0.55f, Vec3(1.08f)}, {1.1f, Vec3(1)}})}};
  item.animator = button.GetNode().Add<Animator>(beat);
}

/// The level's number, on a tag across the current node's lower edge.
void AddMarker(Node& content, RoadmapView& view) {
  Node& marker = AddRect(content, "Marker", {});
  Node& tag =
      AddShape(marker, "Tag", {.at = {0, -62}, .size = {88, 50}}, kit::Capsule(palette::kRed)).GetNode();
  view.currentItemPattern = marker;
  view.currentLevelTxt = kit::AddText(tag, "Level", Stretched({12, 4, 12, 2}), "", kit::Plain(38, kWhite));
}

void BuildRoad(Node& window, RoadmapView& view) {
  const Placement start{anchor::kBottomLeft, {kRoadX, kCurrentHeight}};
  // Starts at the same point as the content but stays put, so that MarkCurrent can scroll the
  // content back to this height.
  view.currentItemCenter = AddRect(window, "CurrentHeight", start);
  // At this scale a step of 220 shows as 92.4, so two passed nodes reach 185 down into the 232
  // below the current one.
  Node& content = AddRect(window, "Content", start).SetLocalScale(kScale);
  view.contentRect = RectOf(content);
  AddLines(content, view);
  view.itemParent = AddRect(content, "Nodes", {});
  // The view takes its first item as the lowest and its last as the highest, so the nodes go in
  // from the bottom up.
  for (int i = 0; i < kNodeCount; ++i) AddNode(*view.itemParent, i);
  AddMarker(content, view);
}

}  // namespace

void BuildRoadmap(HomeSlots& slots) {
  Node& root = slots.root->AddChild("Roadmap");
  auto& view = root.Add<RoadmapView>();
  view.passedClr = kit::kGreen;
  view.currentClr = kit::kGold;
  view.passiveClr = kit::kBlue;
  view.levelShowDatas = ReadBubbles();
  view.canvasObj = AddCanvas(root, "RoadmapCanvas", layers::kRoadmap).SetActive(false);

  // The window starts 16 higher than the top bar's lower edge and is 16 taller than the roadmap,
  // so its own lower edge stays 816 below the bar.
  const Placement window{
      anchor::kTopLeft, {0, -kTopBarHeight + 16}, {2 * kRoadX + 8, kRoadmapHeight + 16}, {0, 1}};
  BuildRoad(AddElement<RectClip>(*view.canvasObj, "Window", window).GetNode(), view);

  slots.roadmap = root;
  slots.roadmapPresenter = slots.managers->Add<RoadmapPresenter>();
  slots.roadmapPresenter->roadmapView = view;
}

}  // namespace kestrow
