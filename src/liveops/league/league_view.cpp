/*
 * Builds the league's screens and connects them to one LeadManager. BuildLeague creates the
 * manager, loads its records, and then builds the prize popup, the page on the home screen and a
 * second table on the success panel. The records must come first, since the page copies the tiers
 * into its strip. Each table has its own icon and title; the page's table becomes the manager's
 * leadSetter, while the panel's is published through ILeagueTable::current.
 */
#include "liveops/league/league_view.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "core/util/ui/countdown_manager.h"
#include "engine/ui/canvas.h"
#include "liveops/league/lead_manager.h"
#include "liveops/league/lead_table_view.h"
#include "liveops/league/reward_popup.h"
#include "progression/profile/avatar_manager.h"
#include "shell/end_panels/success_panel_manager.h"
#include "shell/home/home_slots.h"
#include "shell/home/widgets/league_strip_view.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

using namespace league;

constexpr int kTextHowTo = 14100;
constexpr int kTextPrize = 14101;
constexpr int kTextWon = 14102;
constexpr int kTextLastCall = 14103;

constexpr float kStripHeight = 170;
constexpr float kBannerHeight = 290;

/// The dark board that a heading and its table share.
Node& AddBoard(Node& parent, const Placement& placement) {
  return kit::AddPlate(parent, "LeagueBoard", placement, {.tone = kit::kNavy, .radius = 48, .gloss = false})
      .GetNode();
}

Node& AddHeading(Node& board, float height) {
  const Placement top{anchor::kTopEdge, {}, {0, height}, {0.5f, 1}};
  return kit::AddPlate(board, "Heading", top, {.tone = kit::kPurple, .radius = 48, .gloss = false}).GetNode();
}

// Fills the board below its heading. Under a heading of 290 the window starts 266 down, and the 24
// units that overlap are passed on as `coveredTop`.
LeadSetter& AddTableUnder(Node& board, float heading, LeadManager& manager) {
  constexpr float kUnderHeading = 24;  // The window's rounded top corners lie under the heading.
  return AddLeadTable(
      board, Stretched({kit::kOutline, kit::kOutline + kit::kLip, kit::kOutline, heading - kUnderHeading}),
      manager, kUnderHeading);
}

Label& AddTitle(Node& heading, const Placement& placement, float size) {
  Label& title =
      kit::AddText(heading, "LeagueTitle", placement, "", kit::Outlined(size, kWhite, TextAlign::Left));
  title.format.lineSpacing = 1;
  return title;
}

// ---- The league's page

/// Returns the label of the prize.
Label& AddBanner(Node& board, LeadSetter& table) {
  Node& banner = AddHeading(board, kBannerHeight);
  // Shared by the sunburst and the cup, so that the rays stay behind the cup when it is moved.
  const Vec2 cup(150, 10);
  kit::AddSunburst(banner, {anchor::kLeft, cup, {330, 330}}, palette::kCream);
  table.leagueImg = kit::AddIcon(banner, "Cup", {anchor::kLeft, cup, {240, 240}});
  table.leagueTitleTxt = AddTitle(banner, {anchor::kTopLeft, {300, -22}, {390, 160}, {0, 1}}, 74);
  kit::AddText(banner, "HowTo", {anchor::kBottomLeft, {300, 30}, {670, 76}, {0, 0}}, kTextHowTo,
               kit::Plain(36, kWhite, TextAlign::Left));
  kit::AddText(banner, "PrizeCaption", {anchor::kTopRight, {-156, -56}, {240, 50}}, kTextPrize,
               kit::Outlined(38));
  return *kit::AddPill(banner, "Prize", {anchor::kTopRight, {-152, -126}, {240, 76}},
                       kit::IconSprite(kit::Icon::Gold))
              .label;
}

RankRoadMap& AddTiers(Node& column, const LeadManager& manager) {
  std::vector<LeagueStripTier> tiers;
  // Copies the tiers in the manager's order; a tier added to the manager later would not appear in
  // the strip.
  for (const League& tier : manager.leagues) tiers.push_back({tier.sprite, tier.localID});
  return AddLeagueStrip(column, {anchor::kTopEdge, {}, {0, kStripHeight}, {0.5f, 1}}, tiers);
}

void BuildPage(HomeSlots& home, LeadManager& manager) {
  Node& column = AddRect(*home.leaguePage, "League", {anchor::kUpright, {0, 18}, {1000, -52}});
  Node& board = AddBoard(column, Stretched({.top = kStripHeight + 20}));
  // The table is added before the banner, because later siblings are drawn on top and the banner
  // has to cover the window's rounded corners.
  LeadSetter& table = AddTableUnder(board, kBannerHeight, manager);
  manager.leadSetter = table;
  Label& prize = AddBanner(board, table);
  // Written again at each layout, so the prize follows the current league. The lambda keeps plain
  // references to the label and the manager, so the manager must live as long as the page.
  table.laidOut.Add(prize, [&] { prize.SetText(std::to_string(manager.CurrentLeague().goldReward)); });

  auto& showing = home.Tab(HomeLayoutManager::kLeagueTabIndex).onPageShowing;
  showing.Add(manager, &LeadManager::OnShow);
  showing.Add(AddTiers(column, manager), &RankRoadMap::OnShow);
  // The player's own entry is set again once the profile closes; a table that isn't running is
  // left alone.
  manager.avatarManager->closed.Add(table, [&table] {
    if (table.IsRunning()) table.SetYouContent();
  });
}

// ---- The success panel

void AddCountdown(Node& heading, LeadSetter& table) {
  const kit::PillParts pill = kit::AddPill(heading, "Countdown", {anchor::kRight, {-156, 6}, {264, 66}},
                                           kit::IconSprite(kit::Icon::Clock));
  auto& countdown = pill.node->Add<CountdownManager>();
  countdown.timeTxt = pill.label;
  // This is the label too, not the pill's plate, so the two colours below are meant for the
  // digits.
  countdown.backImg = pill.label;
  countdown.activeColor = kWhite;
  countdown.endColor = palette::kCoral;
  countdown.onTimeComplete.Add(table, &LeadSetter::CountdownEndCallstack);
  table.countdownManager = countdown;
}

Node& AddLastCall(Node& board) {
  Node& tag = kit::AddPlate(board, "LastCall", {anchor::kBottom, {0, 26}, {600, 72}},
                            {.tone = kit::kRed, .radius = 28, .outline = 5, .lip = 8})
                  .GetNode();
  kit::AddText(tag, "Text", Stretched({20, 12, 20, 4}), kTextLastCall, kit::Outlined(36));
  // Starts hidden. The table reaches it through completedObj.
  return tag.SetActive(false);
}

void BuildPanelTable(SuccessPanelManager& success, LeadManager& manager) {
  constexpr float kHeadingHeight = 140;
  Node& board = AddBoard(*success.leagueSlot, Stretched());
  LeadSetter& table = AddTableUnder(board, kHeadingHeight, manager);
  Node& heading = AddHeading(board, kHeadingHeight);
  table.leagueImg = kit::AddIcon(heading, "Cup", {anchor::kLeft, {94, 8}, {116, 116}});
  table.leagueTitleTxt = AddTitle(heading, {anchor::kLeft, {172, 6}, {230, 108}, {0, 0.5f}}, 48);
  AddCountdown(heading, table);
  table.completedObj = AddLastCall(board);
  table.onAnimationEnd.Add(success, &SuccessPanelManager::OnLeaderboardComplete);
  kit::PopWhenShown(*success.leagueSlot, 0.1f);
  // Published last, when the table has all its parts, so a reader of `current` finds it complete.
  ILeagueTable::current = table;
}

// ---- The prize

RewardPopup& BuildRewardPopup(Scene& scene) {
  // One layer above the end panels, to cover them. It is switched off before RewardPopup is added,
  // so that OnEnable can't announce a prize while `card` is still unset.
  Node& canvas = AddCanvas(scene, "LeagueReward", layers::kEndPanels + 1).SetActive(false);
  auto& reward = canvas.Add<RewardPopup>();
  kit::AddDimmer(canvas, kClear);  // Next must not take the player away from a prize that is held back.
  // What the player sees goes under the card, and the dimmer stays beside it. HoldBack can thus
  // hide the card while the dimmer goes on covering the screen.
  reward.card = AddRect(canvas, "Card");
  const kit::PopupParts popup = kit::AddPopup(
      *reward.card, "Popup", {.title = kTextWon, .size = {860, 1040}, .ribbon = kit::kGold, .closeName = ""});
  Node& page = *popup.page;
  const BoxStyle velvet{.fill = palette::kDeepPurple, .fillBottom = palette::kNavy, .radius = 32};
  Node& cabinet = AddShape(page, "Cabinet", Stretched({20, 340, 20, 20}), velvet).GetNode();
  // The sunburst, 1000 units each way, is larger than the cabinet and is cut off at its rounded
  // corners.
  cabinet.Add<RectClip>(velvet.radius);
  kit::AddSunburst(cabinet, {.size = {1000, 1000}});
  reward.rankImg = kit::AddIcon(cabinet, "Cup", {.size = {460, 460}});
  kit::PopWhenShown(reward.rankImg->GetNode(), 0.15f);
  reward.rankTxt =
      kit::AddText(page, "Tier", {anchor::kBottom, {0, 270}, {720, 100}}, "", kit::Plain(72, palette::kNavy));
  const kit::PillParts gold =
      kit::AddPill(page, "Gold", {anchor::kBottom, {0, 120}, {420, 130}}, kit::IconSprite(kit::Icon::Gold));
  reward.goldTxt = gold.label;
  // Comes after the cup, which pops at 0.15.
  kit::PopWhenShown(*gold.node, 0.35f);
  AddUiEffect(*popup.node, UiEffect::Confetti, {.at = {0, 200}}, EffectStart::OnEnable);
  // The confetti was added after the window and would cover it. The last child is drawn on top:
  // with three children, that is index 2.
  popup.window->SetSiblingIndex(popup.node->ChildCount() - 1);  // Two seconds leave no time to read round it.
  return reward;
}

}  // namespace

void BuildLeague(HomeSlots& home, AvatarManager& profile, SuccessPanelManager& success) {
  auto& manager = home.managers->Add<LeadManager>();
  ILeague::current = manager;
  manager.leagues = LoadLeagues();
  manager.nicknames = LoadNicknames();
  manager.avatarManager = profile;
  manager.rewardPopup = BuildRewardPopup(*home.scene);
  BuildPage(home, manager);
  BuildPanelTable(success, manager);
}

}  // namespace kestrow
