/*
 * Lays out the bar along the top of the home page and connects it to the page. Taps on the avatar
 * and the settings button go to `MainPageManager`, which also receives the images and labels to
 * fill. The counters are kept in `HomeSlots` too, so `slots.layout` and `slots.mainPage` must be
 * set before `BuildTopBar` runs.
 */
#include "shell/home/top_bar_view.h"

#include "art/profile/avatars.h"
#include "art/ui/kit.h"
#include "shell/home/home_slots.h"
#include "shell/home/layout/layout_view.h"

namespace kestrow {
namespace {

constexpr float kAvatarSide = 128;
constexpr float kRowHeight = 72;
// Measured down from the top edge. The rows are 102 apart and 72 high, which leaves 30 between
// them.
constexpr float kUpperRow = -66, kLowerRow = -168;

/// A stretch of the room between the avatar and the settings button, in shares of its width.
Placement InRow(float y, float from, float to) { return {{{from, 1}, {to, 1}}, {0, y}, {-26, kRowHeight}}; }

void BuildAvatar(Node& bar, MainPageManager& page) {
  // The button is 24 larger than the picture, a margin of 12 on each side that also takes taps.
  auto& button =
      AddElement<Button>(bar, "AvatarButton", {anchor::kTopLeft, {104, -104}, Vec2(kAvatarSide + 24)});
  button.clicked.Add(page, &MainPageManager::OnAvatarButtonClick);
  Node& body = kit::AddPressBody(button);
  page.avatarImg = kit::AddIcon(body, "Avatar", {.size = Vec2(kAvatarSide)});
  page.frameImg = kit::AddIcon(body, "Frame", {.size = Vec2(kAvatarSide * kAvatarFrameScale)});
  const kit::PlateStyle medal{
      .tone = kit::kGold, .radius = kFullyRound, .outline = 5, .lip = 6, .gloss = false};
  Node& badge = kit::AddPlate(body, "RankBadge", {anchor::kBottom, {0, -2}, {76, 58}}, medal).GetNode();
  page.avatarBadgeTxt = kit::AddText(badge, "Rank", Stretched({8, 6, 8, 2}), "", kit::Plain(36));
}

void BuildCounters(HomeSlots& slots, Node& bar) {
  Node& room = AddRect(bar, "Counters", Stretched({200, 0, 140, 0}));
  const auto add = [&](const char* name, const Placement& placement, kit::Icon icon) {
    return kit::AddPill(room, name, placement, kit::IconSprite(icon));
  };
  // The shares in a row meet end to end, and the 26 that `InRow` takes off each width makes the
  // gaps. In a room 800 wide, gold gets 0.38 of it, 304, and is drawn 278 wide.
  slots.gold = add("Gold", InRow(kUpperRow, 0, 0.38f), kit::Icon::Gold);
  slots.diamonds = add("Diamonds", InRow(kUpperRow, 0.38f, 0.71f), kit::Icon::Diamond);
  slots.tickets = add("Tickets", InRow(kUpperRow, 0.71f, 1), kit::Icon::Ticket);
  slots.xp = add("Xp", InRow(kLowerRow, 0, 0.38f), kit::Icon::Xp);
  // Only the place for the bar is made here, an empty rectangle over the last two shares of the
  // row.
  slots.rankBar = AddRect(room, "RankBar", InRow(kLowerRow, 0.38f, 1));

  MainPageManager& page = *slots.mainPage;
  // The page and the slots hold the same labels, so text set through either shows in the same
  // pill.
  page.goldTxt = slots.gold.label;
  page.diamondTxt = slots.diamonds.label;
  page.ticketTxt = slots.tickets.label;
  page.xpTxt = slots.xp.label;
}

}  // namespace

void BuildTopBar(HomeSlots& slots) {
  // The pivot at the top makes the bar hang down from the screen's edge by its full height.
  Node& bar =
      AddRect(slots.layout->GetNode(), "TopBar", {anchor::kTopEdge, {}, {0, kTopBarHeight}, {0.5f, 1}});
  BuildAvatar(bar, *slots.mainPage);
  BuildCounters(slots, bar);
  kit::AddIconButton(bar, "SettingsButton", {anchor::kTopRight, {-76, -74}, {108, 108}},
                     {.tone = kit::kBlue, .icon = kit::IconSprite(kit::Icon::Gear)})
      .button->clicked.Add(*slots.mainPage, &MainPageManager::OnSettingsButtonClick);
}

}  // namespace kestrow
