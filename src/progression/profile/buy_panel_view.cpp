/*
 * Builds the buy panel's sheet and the separate popup that offers gold, and wires their buttons to
 * BuyPanel. AddBuyPanel first fills in the handles to the profile and main page, then the helpers
 * add the labels and nodes that BuyPanel later updates or hides. The sheet and the popup both
 * start hidden.
 */
#include "progression/profile/buy_panel_view.h"

#include "art/props/prizes.h"
#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "progression/profile/avatar_manager.h"
#include "progression/profile/buy_panel.h"
#include "shell/flow/game_manager.h"
#include "shell/home/main_page_manager.h"

namespace kestrow {
namespace {

constexpr int kTextUnlock = 12706;
constexpr int kTextYourGold = 12707;
constexpr int kTextGetGold = 12708;
constexpr int kTextOfferTitle = 12709;
constexpr int kTextWatch = 12710;
constexpr int kTextEarnIt = 12711;

constexpr float kLeftColumn = 214;

// Each balance joins currentMoney, so UpdateMoney refreshes the one on the sheet and the one in
// the offer together.
void AddBalance(Node& parent, const Placement& placement, BuyPanel& buy) {
  buy.currentMoney.push_back(
      kit::AddPill(parent, "Balance", placement, kit::IconSprite(kit::Icon::Gold)).label);
}

// Gives the button its click sound and makes it open or close the gold offer. Callers add any
// further action after this.
void BindOffer(Button& button, BuyPanel& buy, bool opens) {
  button.clicked.Add(GameManager::PlayButtonClick);
  button.clicked.Add(buy, [&buy, opens] { buy.OpenOne(opens); });
}

void AddUnlockButton(Node& sheet, BuyPanel& buy) {
  const kit::ButtonParts unlock =
      kit::AddButton(sheet, "UnlockButton", {anchor::kRight, {-238, 4}, {420, 176}}, {.pulse = true});
  kit::AddText(*unlock.face, "Label", {.at = {0, 36}, .size = {360, 64}}, kTextUnlock, kit::Outlined(54));
  kit::AddIcon(*unlock.face, "Gold", {.at = {-76, -32}, .size = {68, 68}}, kit::Icon::Gold);
  // Starts empty, as SetBuyPanel writes the price when an item is picked.
  buy.costText = kit::AddText(*unlock.face, "Cost", {.at = {-34, -32}, .size = {190, 68}, .pivot = {0, 0.5f}},
                              "", kit::Outlined(58, kWhite, TextAlign::Left));
  unlock.button->clicked.Add(buy, &BuyPanel::OnUnlockButtonEVENT);
}

/// The button for those who are short takes the place of the balance's caption.
void AddPurse(Node& sheet, BuyPanel& buy) {
  AddBalance(sheet, {anchor::kLeft, {kLeftColumn, -50}, {330, 68}}, buy);
  // Shared by the caption and the button. The button's 360 by 100 covers the caption's 320 by 70,
  // so the caption shows again once the button is hidden.
  const Placement above{anchor::kLeft, {kLeftColumn, 48}, {360, 100}};
  kit::AddText(sheet, "Caption", {above.anchors, above.at, {320, 70}}, kTextYourGold, kit::Outlined(40));
  const kit::ButtonParts more = kit::AddButton(sheet, "GetGoldButton", above,
                                               {.tone = kit::kGreen, .text = kTextGetGold, .textSize = 44});
  BindOffer(*more.button, buy, true);
  // BuyPanel::DecidePanel therefore hides just this button, and leaves the balance and the unlock
  // button in place.
  buy.buyPanel = more.node;
}

void BuildGoldOffer(Node& profile, BuyPanel& buy) {
  const kit::PopupParts popup =
      kit::AddPopup(profile, "GoldOffer", {.title = kTextOfferTitle, .size = {820, 1080}});
  buy.adPanel = popup.node->SetActive(false);
  BindOffer(*popup.close, buy, false);

  Node& page = *popup.page;
  const Vec2 chest(0, -310);
  kit::AddSunburst(page, {anchor::kTop, chest, {620, 620}}, palette::kGold);
  kit::AddIcon(page, "Chest", {anchor::kTop, chest, {380, 380}}, ChestPicture(0, true));
  // Taken from the constant that the reward pays out, so the two cannot differ. With 250 it reads
  // \"+250\".
  kit::AddText(page, "Amount", {anchor::kTop, {0, -520}, {500, 130}}, fmt::format("+{}", BuyPanel::kAdGold),
               kit::Outlined(kit::kBannerText, palette::kGold));
  AddBalance(page, {anchor::kTop, {0, -66}, {300, 68}}, buy);

  Button& watch =
      *AddRewardedButton(page, "WatchButton", {anchor::kBottom, {0, 226}, {560, 170}}, kTextWatch).button;
  // The offer closes whether or not the ad is then watched to its end.
  BindOffer(watch, buy, false);
  watch.clicked.Add(buy, &BuyPanel::OnWatchAdButtonEVENT);
  Button& earn = *kit::AddTextButton(page, "EarnButton", {anchor::kBottom, {0, 72}, {660, 100}}, kTextEarnIt,
                                     kit::Plain(40, palette::kDeepSlate))
                      .button;
  // Closes the offer as well as the profile, so it is not still open when the profile next
  // appears.
  BindOffer(earn, buy, false);
  earn.clicked.Add(buy, &BuyPanel::OnBuyButtonEVENT);
}

}  // namespace

BuyPanel& AddBuyPanel(Node& slot, AvatarManager& profile, MainPageManager& mainPage) {
  // Hidden before BuyPanel is added. AvatarManager::Choose activates it when a locked item is
  // clicked.
  Node& sheet =
      kit::AddPlate(slot, "BuyPanel", Stretched(), kit::Matte(kit::kPurple, 40)).GetNode().SetActive(false);
  sheet.Add<kit::PlayWhenShown>(kit::Bump);
  auto& buy = sheet.Add<BuyPanel>();
  buy.avatarPanel = profile.GetNode();
  buy.avatarManager = profile;
  // Copies the handle as it is now, so tabs given to the profile later would not reach the panel.
  buy.tabManager = profile.tabManager;
  buy.mainPageManager = mainPage;
  buy.mainpageGold = mainPage.goldTxt;
  AddPurse(sheet, buy);
  AddUnlockButton(sheet, buy);
  // Hung from the profile rather than the sheet, so hiding the sheet does not hide it by itself.
  // BuyPanel::OnDisable closes it then.
  BuildGoldOffer(profile.GetNode(), buy);
  return buy;
}

}  // namespace kestrow
