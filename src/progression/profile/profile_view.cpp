/*
 * Builds the profile popup and connects its controls to AvatarManager. BuildProfile adds the card
 * with portrait and name, then the tabs with their two scrolling grids, and last the footer that
 * holds the buy panel. One pair of functions, BuildPage and AddItem, makes both grids, with a
 * PageLook supplying what differs. The order matters, because the buy panel takes over the tab
 * manager that BuildChoices creates.
 */
#include "progression/profile/profile_view.h"

#include "art/effects/ui_effects.h"
#include "art/profile/avatars.h"
#include "art/ui/kit.h"
#include "progression/inventory/inventory_tab_view.h"
#include "progression/profile/avatar_list_item.h"
#include "progression/profile/avatar_manager.h"
#include "progression/profile/buy_panel.h"
#include "progression/profile/buy_panel_view.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

constexpr int kTextTitle = 12700;
constexpr int kTextAvatars = 12701;
constexpr int kTextFrames = 12702;
constexpr int kTextNameCaption = 12703;
constexpr int kTextNamePlaceholder = 12704;
constexpr int kTextHint = 12705;

constexpr int kLongestNickname = 16;
constexpr float kMargin = 20;
constexpr float kCardHeight = 280;
constexpr float kTabsHeight = 104;
constexpr float kFooterHeight = 230;
constexpr float kPortraitSide = 184;

// What sets the avatar grid apart from the frame grid. Both functions are plain pointers, called
// once for each item while the page is built.
struct PageLook {
  std::string item;  ///< Its buttons are "Avatar0", "Avatar1" and so on.
  int count;
  Sprite (*picture)(int);
  float cell;
  /// Adds whatever lies behind the picture, and says where the picture goes.
  Placement (*mount)(Node& body);
};

// The edge is inset by 10 and the picture by 15, which leaves a rim of 5 showing around it.
Placement MountAvatar(Node& body) {
  AddShape(body, "Edge", Stretched(10), {.fill = palette::kInk, .radius = 33});
  return Stretched(15);
}

// Shows a frame around a blank figure instead of a real avatar.
Placement MountFrame(Node& body) {
  // Dividing by the scale gives blank and frame the same proportions as avatar and frame have on
  // the portrait.
  const float side = 200 / kAvatarFrameScale;
  const BoxStyle blank{.fill = palette::kSnow, .fillBottom = palette::kGlass, .radius = side * kAvatarCorner};
  Node& photo = AddShape(body, "Blank", {.size = Vec2(side)}, blank).GetNode();
  const BoxStyle figure{.fill = palette::kSlate, .radius = kFullyRound};
  // The shoulders reach 62 + 44 = 106 below the centre, and the clip trims them to the rounded
  // photo.
  photo.Add<RectClip>(blank.radius);
  AddShape(photo, "Head", {.at = {0, 14}, .size = {54, 54}}, figure);
  AddShape(photo, "Shoulders", {.at = {0, -62}, .size = {96, 88}}, figure);
  return {.size = {200, 200}};
}

const PageLook kAvatars{"Avatar", kAvatarCount, AvatarPicture, 168, MountAvatar};
// A cell of 212 leaves 6 on each side of the 200 wide frame picture.
const PageLook kFrames{"Frame", kAvatarFrameCount, AvatarFramePicture, 212, MountFrame};

AvatarListItem& AddItem(Node& grid, const PageLook& look, int index) {
  auto& button = AddElement<Button>(grid, look.item + std::to_string(index), {});
  Node& body = kit::AddPressBody(button);
  auto& item = button.GetNode().Add<AvatarListItem>();
  // The mount runs before the icon is made, so its backing lies behind the picture. The lock comes
  // after and lies on top.
  item.iconImg = kit::AddIcon(body, "Picture", look.mount(body));
  item.locked =
      kit::AddIcon(body, "Lock", {anchor::kBottomRight, {-36, 40}, {80, 80}}, kit::Icon::Lock).GetNode();
  button.clicked.Add(item, &AvatarListItem::OnButtonClick);
  return item;
}

void BuildPage(Node& well, AvatarManager::Page& page, const PageLook& look) {
  const kit::ListParts list =
      kit::AddScrollList(well, look.item + "List", Stretched({0, 4, 0, 4}),
                         {.spacing = 0, .padding = AllRound(16), .cell = Vec2(look.cell)});
  page.list = list.view;
  for (int i = 0; i < look.count; ++i) {
    // Item and sprite are added in the same pass, which keeps item k matched to sprite k, as
    // AvatarManager expects.
    page.items.emplace_back(AddItem(*list.content, look, i));
    page.sprites.push_back(look.picture(i));
  }
  const BoxStyle border{.fill = palette::kYellow,
                        .fillBottom = palette::kGold,
                        .radius = 44,
                        .outline = 4,
                        .outlineColor = palette::kDeepGold};
  // Starts on the first item, so a page needs at least one. AvatarManager::MoveBorder hands it on
  // from there, and the inset of -6 lets it stand out 6 beyond the item on each side.
  page.selectedBorder = AddShape(page.items.front()->GetNode(), "Selected", Stretched(-6), border).GetNode();
}

/// Returns the portrait.
Node& BuildIdCard(Node& page, AvatarManager& profile) {
  Node& card =
      kit::AddPlate(page, "IdCard", kit::Across(kMargin, kCardHeight), kit::Matte(kit::kNavy, 40)).GetNode();
  Node& portrait = AddRect(card, "Portrait", {anchor::kLeft, {156, 4}, Vec2(kPortraitSide)});
  kit::AddGlow(portrait, {.size = {330, 290}}, palette::kSky.WithAlpha(0.7f));
  profile.avatarPage.img = kit::AddIcon(portrait, "Avatar", Stretched());
  // Added after the avatar so as to lie over it, and larger by the scale so that it surrounds the
  // picture.
  profile.framePage.img = kit::AddIcon(portrait, "Frame", {.size = Vec2(kPortraitSide * kAvatarFrameScale)});

  kit::AddText(card, "Caption", {anchor::kRight, {-36, 70}, {526, 56}, {1, 0.5f}}, kTextNameCaption,
               kit::Plain(38, palette::kSky, TextAlign::Left));
  InputField& name = kit::AddInputBox(
      card, "NicknameInput", {anchor::kRight, {-32, -20}, {540, 108}, {1, 0.5f}}, kTextNamePlaceholder);
  name.characterLimit = kLongestNickname;
  // A new player's field holds the default name, which typing should replace rather than extend.
  name.selectAllOnFocus = true;
  // Edits are saved as they are made, so closing the profile has no name to confirm.
  name.changed.Add(profile, &AvatarManager::OnInputFieldChange);
  kit::AddIcon(name.GetNode(), "Pencil", {anchor::kTopRight, {-22, 6}, {76, 76}}, EmojiSprite("✏️"));
  profile.inputField = name;
  return portrait;
}

void BuildChoices(Node& page, AvatarManager& profile) {
  // Comes to 20 + 280 + 14 = 314, just below the card.
  const float tabsTop = kMargin + kCardHeight + 14;
  // The order gives the tabs their indices, which must match kAvatarTab and kFrameTab in
  // ProfileChoice.
  profile.tabManager = AddInventoryTabs(page, "Tabs", kit::Across(tabsTop, kTabsHeight),
                                        {{"AvatarsTab", kTextAvatars}, {"FramesTab", kTextFrames}});
  profile.tabManager->onTabClickEvent.Add(profile, &AvatarManager::OnTabClickEvent);

  // Left, bottom, right and top. The bottom leaves 20 + 230 + 14 = 264 for the footer, and the top
  // 314 + 104 + 14 = 432 for the card and tabs.
  const Margins margins{kMargin, kMargin + kFooterHeight + 14, kMargin, tabsTop + kTabsHeight + 14};
  Node& well =
      AddShape(page, "Choices", Stretched(margins), {.fill = palette::kMist, .radius = 36}).GetNode();
  BuildPage(well, profile.avatarPage, kAvatars);
  BuildPage(well, profile.framePage, kFrames);
  // Both lists fill the same well, so one is hidden at a time. OnTabClickEvent swaps them.
  profile.framePage.list->GetNode().SetActive(false);
}

/// The buy panel covers this, and so hides none of the choices.
Node& AddFooter(Node& page) {
  // The width is relative to the page: -40 leaves a margin of 20 at each side.
  const Placement place{anchor::kBottomEdge, {0, kMargin}, {-2 * kMargin, kFooterHeight}, {0.5f, 0}};
  Node& footer = AddRect(page, "Footer", place);
  kit::AddIcon(footer, "Camera", {anchor::kLeft, {116, 6}, {150, 150}}, EmojiSprite("📸"));
  kit::AddText(footer, "Hint", Stretched({224, 24, 24, 20}), kTextHint,
               kit::Plain(40, palette::kNavy, TextAlign::Left));
  return footer;
}

}  // namespace

AvatarManager& BuildProfile(HomeSlots& home) {
  const kit::PopupParts popup =
      kit::AddPopup(*home.popupLayer, "Profile", {.title = kTextTitle, .size = {1000, 1600}, .at = {0, 30}});
  // Deactivated before the component is added, so that OnEnable waits for the first opening. It
  // uses the field, lists and tabs that are connected below.
  auto& profile = popup.node->SetActive(false).Add<AvatarManager>();
  popup.close->clicked.Add(profile, &AvatarManager::OnCloseButtonClick);
  home.mainPage->avatarPanel = popup.node;
  home.CloseBeforeOverlays(*popup.node);
  // The choice shows on the main page as well, so AvatarManager::ShowChosen sets these images
  // along with those on the card.
  profile.avatarPage.mainPageImg = home.mainPage->avatarImg;
  profile.framePage.mainPageImg = home.mainPage->frameImg;

  Node& portrait = BuildIdCard(*popup.page, profile);
  BuildChoices(*popup.page, profile);
  profile.buyPanel = AddBuyPanel(AddFooter(*popup.page), profile, *home.mainPage);
  // Celebrates on the portrait, which by then shows the new item, since BuyPanel fires this at the
  // end of the purchase.
  profile.buyPanel->unlocked.Add(portrait, [&portrait] {
    kit::Bump(portrait);
    PlayUiEffect(portrait, UiEffect::Stars);
  });
  return profile;
}

}  // namespace kestrow
