/*
 * Builds bars of equal tabs and slides a highlight between them. A click passes from the tab's
 * button to the bar's `clicked` with the tab's index, and nothing moves until a listener calls
 * `Select`. That tweens a fractional place, from which `Show` sets the highlight and, on a bar
 * with lift, the icons and labels. The highlight, the lift and the tabs have to be in place before
 * the first `Select`, since it shows at once.
 */
#include "art/ui/tab_bar.h"

#include "art/ui/press_feedback.h"
#include "engine/tween/tweens.h"
#include "engine/ui/shape.h"

namespace kestrow::kit {
namespace {

using TabBuilder = void (*)(Node& body, const TabOptions& options, TabParts& parts);

// The anchors of one column out of `count`. A fraction is a place between two tabs: 0.5 of 4 gives
// 0.125 to 0.375.
Anchors Column(float place, std::size_t count) { return {{place / count, 0}, {(place + 1) / count, 1}}; }

void AddTabs(TabBar& bar, const std::vector<TabOptions>& tabs, TabBuilder build) {
  for (int i = 0; i < std::ssize(tabs); ++i) {
    auto& button = AddElement<Button>(bar.GetNode(), tabs[i].name, {.anchors = Column(i, tabs.size())});
    button.clicked.Add(bar, [&bar, i] { bar.clicked.Fire(i); });
    // The new entry is filled before the next `emplace_back`, which may move the vector's storage
    // and leave this reference dangling.
    build(AddPressBody(button), tabs[i], bar.tabs.emplace_back(TabParts{.button = button}));
  }
}

void BuildBottomTab(Node& body, const TabOptions& options, TabParts& parts) {
  parts.icon = AddIcon(body, "Icon", {.size = {116, 116}}, options.icon);
  parts.label = AddText(body, "Label", {anchor::kBottomEdge, {0, 40}, {-48, 54}}, options.text);
}

void BuildStripTab(Node& body, const TabOptions& options, TabParts& parts) {
  if (options.text) {
    parts.label = AddText(body, "Label", Stretched({22, 16, 22, 8}), options.text, Outlined(40));
  } else {
    parts.icon = AddIcon(body, "Icon", Stretched({12, 20, 12, 12}), options.icon);
  }
}

}  // namespace

void TabBar::Select(int index) {
  const int before = std::exchange(selected_, std::clamp<int>(index, 0, tabs.size() - 1));
  if (before == selected_) return;
  slide_.Kill();
  if (before < 0) return Show(selected_);
  // Starts from the place now shown, not from the tab selected before, so a choice made in
  // mid-slide doesn't jump.
  slide_ = tween::Value(*this, place_, selected_, 0.25f, [this](float place) { Show(place); })
               .SetEase(Ease::OutCubic)
               .SetUnscaled();
}

void TabBar::Show(float place) {
  place_ = place;
  highlight->GetRect().SetAnchors(Column(place, tabs.size()));
  // Past this point both an icon and a label are needed on each tab. Strip tabs have just one of
  // them, so their bar keeps a lift of 0.
  if (lift == 0) return;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    // 1 on the tab itself, falling to 0 one tab away: at place 1.25, tab 1 gets 0.75 and tab 2
    // gets 0.25.
    const float near = Clamp01(1 - std::abs(place - i));
    tabs[i].icon->GetRect().SetAnchoredPosition({0, lift * near});
    tabs[i].icon->GetNode().SetLocalScale(1 + 0.2f * near);
    tabs[i].label->color.a = near;
  }
}

TabBar& AddBottomTabBar(Node& parent, std::string name, const std::vector<TabOptions>& tabs, int selected) {
  Node& node = AddRect(parent, std::move(name), {anchor::kBottomEdge, {}, {0, kBottomBarHeight}, {0.5f, 0}});
  // The back and the highlight run off the screen, so that only their upper edges show.
  AddShape(node, "Back", Stretched({-20, -20, -20, 0}),
           {.fill = palette::Lighter(palette::kNavy, 0.08f),
            .fillBottom = kNavy.shade,
            .outline = kOutline,
            .outlineColor = palette::kInk});
  auto& bar = node.Add<TabBar>();
  bar.lift = 52;
  bar.highlight = AddPlate(node, "Highlight", Stretched({4, -60, 4, -40}), {.radius = 48, .shadow = false});
  AddTabs(bar, tabs, BuildBottomTab);
  bar.Select(selected);
  return bar;
}

TabBar& AddTabBar(Node& parent, std::string name, const Placement& placement,
                  const std::vector<TabOptions>& tabs, int selected) {
  Node& node =
      AddShape(parent, std::move(name), placement,
               {.fill = palette::kNavy, .radius = 36, .outline = kOutline, .outlineColor = palette::kInk})
          .GetNode();
  auto& bar = node.Add<TabBar>();
  bar.highlight = AddPlate(node, "Highlight", Stretched(), {.radius = 36, .lip = 10, .shadow = false});
  AddTabs(bar, tabs, BuildStripTab);
  bar.Select(selected);
  return bar;
}

}  // namespace kestrow::kit
