/*
 * Builds the frame of the home screen: a hidden canvas with the pages and the bottom bar, whose
 * handles go into HomeSlots for the features to fill. Later, a tap goes from a tab's Button
 * through LayoutButtonItem to HomeLayoutManager::SelectTab, which sets "is_big" on the buttons.
 * The tab's animator then drives its weight, and TabRow turns the weights into widths.
 * `slots.root` and `slots.mainPage` must be set before BuildLayout runs.
 */
#include "shell/home/layout/layout_view.h"

#include <numeric>

#include "art/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/text/emoji.h"
#include "engine/ui/canvas.h"
#include "shell/home/home_slots.h"
#include "shell/home/layout/layout_button_item.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr float kTabsHeight = 157;

struct TabDefinition {
  std::string name;
  const char* emoji;
  int textId;
};
// The order must match the tab index constants of HomeLayoutManager: league 0, home 1, inventory
// 2.
const std::array<TabDefinition, 3> kTabs = {
    {{"League", "🏆", 11000}, {"Home", "🏠", 11001}, {"Inventory", "🎒", 11002}}};

/// Keeps its rect between the top bar and the bottom one, whose height depends on the banner.
class BetweenBars final : public Component {
 public:
  explicit BetweenBars(RectTransform& bottomBar) : bottomBar_(bottomBar) {}

 private:
  void OnEnable() override { OnUpdate(); }
  // Read again at each update, because MainPageManager::OnSetBottomButtonSize can change the bar's
  // height at any showing. OnEnable does the same, so a page has the right rect as soon as it
  // appears.
  void OnUpdate() override { RectOf(*this).SetOffsets({0, bottomBar_->Size().y}, {0, -kTopBarHeight}); }

  Handle<RectTransform> bottomBar_;
};

/// Shares the row out among the tabs by their weights, which the animators drive.
class TabRow final : public Component {
 public:
  // Zero until AddTabButton fills them; TabRow divides by their sum, so the tabs must be added
  // before its first update.
  std::array<float, kTabs.size()> weights{};

 private:
  void OnLateUpdate() override {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    float left = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
      // Dividing by the total keeps the row full even in the middle of a fade. At rest with the
      // home tab selected, the weights are 415, 600 and 415, so the middle button spans about 0.29
      // to 0.71 of the row.
      const float right = left + weights[i] / total;
      RectOf(GetNode().Child(i)).SetAnchors({{left, 0}, {right, 1}});
      left = right;
    }
  }
};

AnimationGraph TabGraph() {
  // An unselected tab shows no name: its label is scaled to zero.
  const Clip small{.tracks = {Track::Scale("Label", {{0, Vec3(0)}})}};
  const Clip big{.tracks = {Track::Value("weight", {{0, HomeLayoutManager::kSelectedTabWidth}}),
                            Track::Move("Icon", {{0, {0, 38, 0}}}),
                            Track::Scale("Icon", {{0, Vec3(1)}, {0.3f, Vec3(1.12f), Ease::OutBack}})}};
  return AnimationGraph({{.name = "Small", .clip = small}, {.name = "Big", .clip = big}},
                        {{.from = "Small", .to = "Big", .when = {When::True("is_big")}, .fade = 0.12f},
                         {.from = "Big", .to = "Small", .when = {When::False("is_big")}, .fade = 0.12f}});
}

LayoutButtonItem& AddTabButton(TabRow& row, int index) {
  auto& button = AddElement<Button>(row.GetNode(), kTabs.at(index).name + "Tab", Stretched());
  Node& body = kit::AddPressBody(button);
  auto& item = button.GetNode().Add<LayoutButtonItem>();
  item.selectedBack = kit::AddGlow(body, {.at = {0, 30}, .size = {300, 200}}, palette::kSky).GetNode();
  item.lockedPanel = AddShape(body, "Locked", Stretched(10), {.fill = kit::kSmoke, .radius = 32}).GetNode();
  item.iconImg = kit::AddIcon(body, "Icon", {.size = {104, 104}});
  item.nameText = kit::AddText(body, "Label", {anchor::kBottomEdge, {0, 34}, {-48, 54}}, "");
  item.lockSprite = kit::IconSprite(kit::Icon::Lock);
  item.animator = button.GetNode().Add<Animator>(TabGraph());
  float& weight = row.weights.at(index) = HomeLayoutManager::kTabWidth;
  // The animator writes straight into the row's array. That is a fixed array inside the component,
  // so the reference stays good for as long as the row lives.
  item.animator->Bind(
      "weight", [&weight](float value) { weight = value; }, weight);
  button.clicked.Add(item, &LayoutButtonItem::OnButtonClick);
  return item;
}

void BuildBottomBar(HomeSlots& slots, Node& bar) {
  HomeLayoutManager& layout = *slots.layout;
  // The back runs off the screen, so that only its upper edge shows.
  AddShape(bar, "Back", Stretched({-20, -20, -20, 0}),
           {.fill = palette::Lighter(palette::kNavy, 0.08f),
            .fillBottom = kit::kNavy.shade,
            .outline = kit::kOutline,
            .outlineColor = palette::kInk})
      .blocksTouches = true;
  // The width of 450 is only a start; PositionSelector sets the real one. The plate is added
  // before the tabs so that it lies behind them.
  const Placement selector{anchor::kTop, {0, 22}, {450, kTabsHeight + 34}, {0.5f, 1}};
  layout.bottomSelecter = kit::AddPlate(bar, "Selector", selector, {.radius = 48, .shadow = false}).GetRect();

  // Fixed to the bar's upper edge at its own height. When the bar grows for a banner, for example
  // to 284.27, the tabs stay on top and about 127 units are left free beneath them.
  auto& row = AddElement<TabRow>(bar, "Tabs", {anchor::kTopEdge, {}, {0, kTabsHeight}, {0.5f, 1}});
  layout.contentParent = RectOf(row);
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    LayoutButtonItem& item = AddTabButton(row, i);
    item.onButtonClick.Add(layout, &HomeLayoutManager::SelectTab);
    if (i != HomeLayoutManager::kInventoryTabIndex) continue;
    slots.inventoryMark = kit::AddBadge(item.iconImg->GetNode()).node->SetActive(false);
  }
}

void AddLeagueBackdrop(Node& page) {
  AddShape(page, "Backdrop", Stretched(), {.fill = palette::kBlue, .fillBottom = palette::kNavy})
      .GetNode()
      .SetSiblingIndex(0);
}

}  // namespace

void BuildLayout(HomeSlots& slots) {
  // Hidden from the start, so HomeLayoutManager::OnEnable cannot run before its tabs are there.
  // `station` is not set here, yet FireShowCallback uses it, so it must be filled in before the
  // first showing.
  Node& canvas = AddCanvas(*slots.root, "HomeLayout", layers::kHome).SetActive(false);
  auto& layout = canvas.Add<HomeLayoutManager>();
  slots.layout = layout;
  Node& pages = AddRect(canvas, "Pages");
  Node& bar = AddRect(canvas, "BottomBar", {anchor::kBottomEdge, {}, {0, kTabsHeight}, {0.5f, 0}});
  slots.mainPage->bottomButtonRectTra = RectOf(bar);
  BuildBottomBar(slots, bar);

  // In the order of `kTabs`, since the loop pairs the two by index.
  const std::array contents = {&slots.leaguePage, &slots.homePage, &slots.inventoryPage};
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    Node& page = AddRect(pages, kTabs[i].name + "Page").SetActive(i == HomeLayoutManager::HomeTabIndex);
    *contents[i] = AddElement<BetweenBars>(page, "Content", Stretched(), RectOf(bar)).GetNode();
    layout.bottomItems.push_back(
        {.localID = kTabs[i].textId, .icon = EmojiSprite(kTabs[i].emoji), .page = page});
  }
  // The slot holds the content between the bars; its parent is the full page, so the backdrop also
  // reaches behind both bars.
  AddLeagueBackdrop(*slots.leaguePage->Parent());

  Node& lock = AddCanvas(canvas, "LockPanel", layers::kRoadmap + 1).SetActive(false);
  AddElement<Dimmer>(lock, "Blocker", Stretched(), kClear);
  layout.lockPanel = lock;
}

}  // namespace kestrow
