/*
 * Builds the boost part of the home screen: the manager, a strip with one item per boost, and one
 * popup per boost. BuildBoosts adds the manager and the strip, then calls BuildBoost with a
 * BoostLook for coins and one for XP, so both share the same builders. Clicks run from the strip
 * to BoostHud and from the popup to BoostPopup, whose taken event comes back as a sound and stars
 * on the strip item.
 */
#include "liveops/boosts/boost_view.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "core/localization/localized_text.h"
#include "liveops/boosts/boost_hud.h"
#include "liveops/boosts/boost_manager.h"
#include "liveops/boosts/boost_popup.h"
#include "shell/flow/game_manager.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

namespace BoostLocalizationKeys {
constexpr int ExpDescription = 1545;
constexpr int CoinDescription = 1546;
constexpr int Duration = 1547;
}  // namespace BoostLocalizationKeys

constexpr int kTextCoinTitle = 13250;
constexpr int kTextExpTitle = 13251;
constexpr int kTextTimesTwo = 13252;

const Vec2 kItemSize{204, kit::kSmallestTouch};

struct BoostLook {
  BoostType type;
  // Has to match the popup type the manager requests for the same boost, since the popup is
  // registered under it.
  PopupType popup;
  std::string name;
  kit::Icon icon;
  kit::Tone tone;
  Color rays;
  int title;
  int description;
};

/// The reward twice over, under a "x2".
Node& AddEmblem(Node& parent, const BoostLook& look, Anchors anchors, Vec2 at, float side) {
  Node& emblem = AddRect(parent, "Emblem", {anchors, at, Vec2(side)});
  // For a side of 100 the icons are 80 wide, at (15, 7) turned by -12 and at (-15, -7) turned by
  // 12, so they fan out behind the text added after them.
  for (const float lean : {1.0f, -1.0f}) {
    kit::AddIcon(emblem, "Icon", {.at = Vec2(0.15f, 0.07f) * lean * side, .size = Vec2(0.8f * side)},
                 look.icon)
        .GetNode()
        .SetLocalEuler({0, 0, -12 * lean});
  }
  kit::AddText(emblem, "Times", {.at = Vec2(0.27f, -0.27f) * side, .size = Vec2(0.7f, 0.6f) * side},
               kTextTimesTwo, kit::Outlined(0.42f * side))
      .GetNode()
      .SetLocalEuler({0, 0, 8});
  return emblem;
}

// ---- The strip

void AddTimer(BoostHud::Item& item, const BoostLook& look) {
  const kit::PlateStyle style{.tone = look.tone, .radius = kFullyRound, .lip = 8};
  item.timer = kit::AddPlate(*item.node, "Timer", Stretched({0, 8, 0, 8}), style).GetNode();
  item.timerText = kit::AddText(*item.timer, "Time", Stretched({80, 12, 12, 4}), "", kit::Outlined(38));
  item.timerText->format.wrap = false;
  AddEmblem(*item.timer, look, anchor::kLeft, {32, 6}, 88).Add<kit::PlayWhenShown>(kit::Pulse);
  item.timer->Add<kit::PlayWhenShown>(kit::PopIn);
}

void AddOffer(BoostHud::Item& item, const BoostLook& look) {
  // Fills the same item as the timer, and keeps its own node in offerButton so that the two can be
  // switched separately.
  const kit::ButtonParts offer =
      kit::AddButton(*item.node, look.name + "Button", Stretched(), {.tone = kit::kGreen, .round = true});
  AddEmblem(*offer.face, look, anchor::kLeft, {42, 4}, 88);
  Image& adBadge =
      kit::AddIcon(*offer.face, "AdBadge", {anchor::kRight, {-56, 2}, {68, 68}}, kit::Icon::Video);
  FollowTickets(adBadge);
  // Copies the type: look refers to a temporary that is gone by the time of a click.
  offer.button->clicked.Add([type = look.type] { BoostHud::OnOfferClicked(type); });
  offer.node->Add<kit::PlayWhenShown>(kit::PopIn);
  item.offerButton = offer.node;
}

BoostHud::Item BuildItem(Node& strip, const BoostLook& look) {
  // Starts hidden; the timer and the offer button are its children and stay out of sight with it.
  BoostHud::Item item{.type = look.type,
                      .node = AddRect(strip, look.name, {.size = kItemSize}).SetActive(false)};
  AddTimer(item, look);
  AddOffer(item, look);
  return item;
}

// ---- The offer

void AddShowpiece(Node& page, const BoostLook& look) {
  const BoxStyle night{.fill = palette::kNavy, .fillBottom = palette::kDeepBlue, .radius = 32};
  Node& stage = AddShape(page, "Stage", {anchor::kTopEdge, {0, -254}, {-48, 460}}, night).GetNode();
  // Same radius as the stage, to trim the 860 sunburst that overhangs the 460 tall stage.
  stage.Add<RectClip>(32.0f);
  kit::AddSunburst(stage, {.size = {860, 860}}, look.rays);
  AddEmblem(stage, look, anchor::kCenter, {0, 10}, 380).Add<kit::PlayWhenShown>(kit::Pulse);
  AddUiEffect(stage, UiEffect::Twinkle, {}, EffectStart::OnEnable);
}

void AddTerms(Node& page, const BoostLook& look) {
  // The stage ends 484 below the page's top; this text runs from 500 to 640 and the chip from 654
  // to 738, so resizing one means moving the others.
  kit::AddText(page, "Description", {anchor::kTopEdge, {0, -570}, {-160, 140}}, look.description,
               kit::Plain(54, palette::kNavy));
  const BoxStyle chip{.fill = palette::kMist, .radius = kFullyRound};
  Node& duration = AddShape(page, "Duration", {anchor::kTop, {0, -696}, {500, 84}}, chip).GetNode();
  kit::AddIcon(duration, "Clock", {anchor::kLeft, {40, 0}, {96, 96}}, kit::Icon::Clock);
  kit::AddText(duration, "Text", Stretched({96, 0, 30, 0}), BoostLocalizationKeys::Duration,
               kit::Plain(kit::kBodyText, palette::kDeepBlue));
}

void AddOkButton(Node& page, BoostPopup& popup) {
  const kit::ButtonParts ok =
      AddRewardedButton(page, "OkButton", {anchor::kBottom, {0, 116}, {540, 164}}, "");
  ok.plate->GetNode().Add<kit::PlayWhenShown>(kit::Pulse);
  ok.button->clicked.Add(popup, &BoostPopup::OnOkClicked);
  // ApplyOfferMode uses these three whenever the popup is shown, to set the label's text, the
  // badge and the button's state, so they have to be set before the first showing.
  popup.okButton = ok.button;
  popup.okLabel = ok.label->GetNode().GetOrAdd<LocalizedText>();
  popup.adBadge = ok.icon->GetNode();
}

BoostPopup& BuildPopup(HomeSlots& home, const BoostLook& look) {
  const kit::PopupParts parts =
      kit::AddPopup(*home.popupLayer, look.name + "Popup", {.title = look.title, .size = {900, 1140}});
  parts.window->Require<kit::PlayWhenShown>().SetEnabled(false);  // The popup times its own entrance.
  auto& popup = parts.node->Add<BoostPopup>();
  popup.boostType = look.type;
  // Hidden at the start, which IsOpen reads as closed until ShowPopup.
  popup.content = parts.node->SetActive(false);
  popup.window = parts.window;
  parts.close->clicked.Add(popup, &BoostPopup::OnCloseButtonEvent);
  AddShowpiece(*parts.page, look);
  AddTerms(*parts.page, look);
  AddOkButton(*parts.page, popup);
  home.RegisterPopup(look.popup, *parts.node);
  return popup;
}

void BuildBoost(HomeSlots& home, BoostHud& hud, const BoostLook& look) {
  // Refers to the node, not to the entry in hud.items, so adding the second boost cannot leave the
  // handler below with a stale entry.
  Node& item = *hud.items.emplace_back(BuildItem(hud.GetNode(), look)).node;
  // Fires after StartBoost and just before the popup closes.
  BuildPopup(home, look).taken.Add(item, [&item] {
    GameManager::PlaySuccessSound();
    PlayUiEffect(item, UiEffect::Stars);
  });
}

}  // namespace

void BuildBoosts(HomeSlots& home) {
  // Gives code that knows just IBoosts access to the multipliers and OnLevelEnded.
  IBoosts::current = home.managers->Add<BoostManager>();
  home.boostStrip->Add<RowLayout>(LineOptions{.spacing = 24, .align = {1, 0.5f}});
  auto& hud = home.boostStrip->Add<BoostHud>();
  BuildBoost(home, hud,
             {.type = BoostType::Coin,
              .popup = PopupType::BoostCoin,
              .name = "CoinBoost",
              .icon = kit::Icon::Gold,
              .tone = {palette::kOrange, palette::Darker(palette::kOrange, 0.25f)},
              .rays = palette::kYellow,
              .title = kTextCoinTitle,
              .description = BoostLocalizationKeys::CoinDescription});
  // Built second, so XP follows coins in hud.items.
  BuildBoost(home, hud,
             {.type = BoostType::Exp,
              .popup = PopupType::BoostExp,
              .name = "ExpBoost",
              .icon = kit::Icon::Xp,
              .tone = kit::kBlue,
              .rays = palette::kCyan,
              .title = kTextExpTitle,
              .description = BoostLocalizationKeys::ExpDescription});
}

}  // namespace kestrow
