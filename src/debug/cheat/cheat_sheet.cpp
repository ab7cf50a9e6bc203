/*
 * Lays out the window that both cheat panels share and the rows on its pages. `AddSheet` makes a
 * popup with two pages in the same place and a tab bar that opens one at a time. Callers then add
 * rows, which the page's column stacks, and put a control in each row's slot, or fill a button row
 * through `AddAction`. The name lists at the end serve dropdowns whose index stands for a level,
 * so their order matters.
 */
#include "debug/cheat/cheat_sheet.h"

#include "core/util/scene/activation.h"
#include "engine/text/emoji.h"
#include "shell/flow/level_types.h"

namespace kestrow::cheat {
namespace {

const Vec2 kWindow{1020, 1556};
// `AddAction` works from this number and not from the page's real width, so a change to the
// window's width or the page's side margins has to be carried over here.
constexpr float kRowWidth = 912;
// Ten rows with the page's nine gaps of 8 take 10 * 116 + 9 * 8 = 1232 of its height.
constexpr float kRowHeight = 116;
constexpr float kControlHeight = kit::kSmallestTouch;
constexpr float kApplyWidth = 190;
constexpr float kGap = 12;
// The icon is centred at 48 and 60 wide, so it ends at 78 and leaves 14 before the caption.
constexpr float kIconRoom = 92;

Node& AddPage(Node& paper, std::string name) {
  // The 144 keeps the rows clear of the tabs: their bar is centred 76 below the top edge and 104
  // high, so it ends at 128.
  return AddElement<ColumnLayout>(paper, std::move(name), Stretched({18, 18, 18, 144}),
                                  LineOptions{.spacing = 8, .align = {0.5f, 1}, .stretch = true})
      .GetNode();
}

void AddTabs(Node& paper, const std::vector<Handle<Node>>& pages) {
  kit::TabBar& tabs =
      kit::AddTabBar(paper, "Tabs", {anchor::kTopEdge, {0, -76}, {-36, 104}},
                     {{.name = "SaveTab", .text = "SAVE"}, {.name = "ToolsTab", .text = "TOOLS"}});
  // Opens the first page at once, as both would otherwise show, one over the other, until a tab is
  // pressed.
  SenkHelper::OpenOne(pages, 0);
  // The page list is captured by value because the parameter does not outlive this call. Its order
  // must match the tabs: 0 is SAVE, 1 is TOOLS.
  tabs.clicked.Add(tabs, [&tabs, pages](int index) {
    tabs.Select(index);
    SenkHelper::OpenOne(pages, index);
  });
}

/// A control's place, measured from the row's right end.
Placement FromRight(float inset, float width) {
  return {anchor::kRight, {-inset, 0}, {width, kControlHeight}, {1, 0.5f}};
}

}  // namespace

Sheet AddSheet(Node& canvas, std::string name, const char* title, kit::Tone frame) {
  const kit::PopupParts popup = kit::AddPopup(
      canvas, std::move(name), {.title = title, .size = kWindow, .at = {0, 40}, .frame = frame});
  const Sheet sheet{popup.node, popup.close, AddPage(*popup.page, "Save"), AddPage(*popup.page, "Tools")};
  AddTabs(*popup.page, {sheet.save, sheet.tools});
  popup.node->SetActive(false);
  return sheet;
}

Row AddRow(Node& page, const Topic& topic, const RowOptions& options) {
  Node& node =
      AddShape(page, topic.name, {.size = {0, kRowHeight}}, {.fill = palette::kMist, .radius = 32}).GetNode();
  // With a button the slot begins 12 + 190 + 12 = 214 from the right end, without one 12. The
  // caption gets what is left: beside a 320 slot and a button it stops 214 + 320 + 12 = 546 from
  // that end.
  const float slotInset = kGap + (options.apply ? kApplyWidth + kGap : 0);
  kit::AddIcon(node, "Icon", {anchor::kLeft, {48, 0}, {60, 60}}, EmojiSprite(topic.emoji));
  kit::AddText(node, "Caption", Stretched({kIconRoom, 8, slotInset + options.slotWidth + kGap, 8}),
               topic.caption, kit::Plain(40, palette::kInk, TextAlign::Left));
  Row row{node, AddRect(node, "Slot", FromRight(slotInset, options.slotWidth))};
  if (options.apply) {
    row.apply = kit::AddButton(node, "Apply", FromRight(kGap, kApplyWidth),
                               {.tone = kit::kGreen, .text = options.apply, .textSize = 36});
  }
  return row;
}

InputField& AddInput(const Row& row, const char* hint) {
  return kit::AddInputBox(*row.slot, "Input", Stretched(), hint);
}

Toggle& AddSwitch(const Row& row) {
  return kit::AddToggle(*row.slot, "Toggle", {anchor::kRight, {-8, 0}, {170, 88}, {1, 0.5f}});
}

Dropdown& AddChoice(const Row& row, std::vector<std::string> options) {
  return kit::AddDropdown(*row.slot, "Dropdown", Stretched(), std::move(options));
}

Node& AddButtonRow(Node& page) { return AddRect(page, "Buttons", {.size = {0, kRowHeight}}); }

kit::ButtonParts AddAction(Node& row, Span span, const Topic& topic, kit::Tone tone) {
  // Half a row is (912 - 12) / 2 = 450 wide and is centred at -231 or 231, which leaves the gap of
  // 12 in the middle. For a whole row the offset comes to 0, whatever the sign.
  const float width = span == Span::Whole ? kRowWidth : (kRowWidth - kGap) / 2;
  const float x = (span == Span::Left ? -1 : 1) * (kRowWidth - width) / 2;
  return kit::AddButton(
      row, topic.name, {.at = {x, 0}, .size = {width, kRowHeight - 6}},
      {.tone = tone, .text = topic.caption, .icon = EmojiSprite(topic.emoji), .textSize = 40});
}

std::vector<std::string> LevelTypeNames() {
  // A new level type needs its name at the same position. Too many names do not compile, but too
  // few leave null pointers at the end, from which no string can be made.
  constexpr std::array<const char*, kLevelTypeCount> kNames = {
      "street_patrol_people", "pull_over",          "border_check",
      "airport_alcohol",      "street_patrol_car",  "xray_body",
      "xray_baggage",         "read_licence_plate", "car_cops",
      "airport_passport",     "dog_detection",      "plane_hijack",
      "plane_park",           "airport_baggage"};
  return {kNames.begin(), kNames.end()};
}

std::vector<std::string> MainSceneNames() {
  // The first extra gets the index `kLevelTypeCount`, directly after the last level type.
  constexpr std::array<const char*, kMainSceneCount - kLevelTypeCount> kExtras = {
      "car_rush", "tank", "helicopter", "motorbike", "rescue_shooter", "bomb_defuse", "rescue_tutorial"};
  std::vector<std::string> names = LevelTypeNames();
  names.insert(names.end(), kExtras.begin(), kExtras.end());
  return names;
}

}  // namespace kestrow::cheat
