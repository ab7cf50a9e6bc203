/*
 * Builds the popups that invite the player to do something: visit a social page, allow
 * notifications or try a new skin. AddPitch makes their common body, and each builder adds a
 * component that handles the buttons. The invitations and the skin offer are registered with the
 * popup manager under a PopupType; the skin prompt is handed to a SkinFocuser instead. The popup
 * layer, `popups`, `managers`, `layout` and `mainPage` must be in the slots before
 * BuildInvitations runs.
 */
#include "shell/home/overlays/invitation_views.h"

#include "art/dogs/dog.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "art/vehicles/vehicles.h"
#include "engine/text/emoji.h"
#include "shell/flow/game_manager.h"
#include "shell/home/home_slots.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/home/widgets/video_skin_pop_up_ui.h"
#include "shell/tutorials/skin_focuser.h"

namespace kestrow {
namespace {

constexpr int kTextJoinUs = 11050;
constexpr int kTextGo = 11051;
constexpr int kTextChat = 11052;
constexpr int kTextPhotos = 11053;
constexpr int kTextClips = 11054;
constexpr int kTextStayOnCall = 11055;
constexpr int kTextReminders = 11056;
constexpr int kTextNewGear = 11057;
constexpr int kTextSkinOffer = 11058;
constexpr int kTextFree = 11059;
constexpr int kTextSkinPrompt = 11060;

// Shared by the go button and the rewarded button, so the action sits in the same place on these
// popups.
const Placement kActionPlace{anchor::kBottom, {0, 110}, {480, 150}};

struct Pitch {
  std::string name;
  int title;
  int line;
  Sprite picture;
};

// The picture is handed back as well because the skin offer resizes it and changes it later, while
// the other builders take only the popup.
struct PitchParts {
  kit::PopupParts popup;
  Handle<Image> picture;
};

/// A hidden popup with a picture and a line, and room for one button below them.
PitchParts AddPitch(const HomeSlots& slots, const Pitch& pitch, std::string closeName = "CloseButton") {
  const kit::PopupParts popup =
      kit::AddPopup(*slots.popupLayer, pitch.name,
                    {.title = pitch.title, .size = {860, 980}, .closeName = std::move(closeName)});
  Node& page = *popup.page;
  // Hidden before the builders add their components, so those are not enabled while still half set
  // up.
  popup.node->SetActive(false);
  kit::AddSunburst(page, {anchor::kTop, {0, -230}, {520, 520}});
  kit::AddText(page, "Line", {anchor::kBottomEdge, {0, 290}, {-80, 160}}, pitch.line, kit::Plain());
  return {popup, kit::AddIcon(page, "Picture", {anchor::kTop, {0, -230}, {220, 220}}, pitch.picture)};
}

Button& AddGoButton(const kit::PopupParts& popup) {
  return *kit::AddButton(*popup.page, "GoButton", kActionPlace,
                         {.tone = kit::kGreen, .text = kTextGo, .pulse = true})
              .button;
}

void BuildInvitation(const HomeSlots& slots, PopupType type, const Pitch& pitch, Action accept) {
  const kit::PopupParts popup = AddPitch(slots, pitch).popup;
  auto& basic = popup.node->Add<BasicPopup>();
  basic.panel = popup.node;
  popup.close->clicked.Add(basic, &BasicPopup::OnCloseButtonEvent);
  Button& go = AddGoButton(popup);
  go.clicked.Add(std::move(accept));
  // Added after `accept`, so the action runs first and the popup closes behind it. Whatever the
  // action leads to, the popup does not stay open.
  go.clicked.Add(basic, &BasicPopup::OnCloseButtonEvent);
  // Comes after BasicPopup is added, since a registered popup must carry an IPopup.
  slots.RegisterPopup(type, *popup.node);
}

VideoSkinData Offers(std::vector<int> items, Sprite (*pictureOf)(int)) {
  VideoSkinData offers{.whichIndex = std::move(items)};
  // Reads the list from `offers`, because `items` has been moved from by now. Sprites and indices
  // stay parallel: for {4, 6, 8}, the second sprite is the picture of item 6.
  std::ranges::transform(offers.whichIndex, std::back_inserter(offers.sprites), pictureOf);
  return offers;
}

void BuildSkinOffer(const HomeSlots& slots) {
  const auto [popup, picture] = AddPitch(slots, {"SkinOffer", kTextNewGear, kTextSkinOffer});
  // Wider than the 220 x 220 that AddPitch gives, to make room for a full figure, a dog or a car.
  picture->GetRect().SetSize({520, 400});
  auto& offer = popup.node->Add<VideoSkinPopUpUI>();
  offer.mainPopup = popup.node;
  offer.popupSpriteRenderer = picture;
  // The items that the inventory, too, gives for an ad.
  offer.data = {Offers({4, 6, 8}, [](int i) { return FullPictureOf(OfficerOutfit(i), {.size = 400}); }),
                Offers({7, 8, 9}, [](int i) { return DogPicture(i, 400); }),
                Offers({7, 8, 9}, PoliceCarPicture)};
  popup.close->clicked.Add(offer, &VideoSkinPopUpUI::OnCloseButtonEvent);
  AddRewardedButton(*popup.page, "WatchButton", kActionPlace, kTextFree)
      .button->clicked.Add(offer, &VideoSkinPopUpUI::OnWatchEvent);
  slots.RegisterPopup(PopupType::UnlockNewCharacter, *popup.node);
}

void BuildSkinPrompt(const HomeSlots& slots) {
  const kit::PopupParts popup =
      AddPitch(slots, {"SkinPrompt", kTextNewGear, kTextSkinPrompt, EmojiSprite("🎒")}, "").popup;
  // Sits on the managers' node, which is always active, and not on the popup, which starts hidden.
  // The component can therefore work while its panel is closed.
  auto& focuser = slots.managers->Add<SkinFocuser>();
  focuser.homeLayout = slots.layout;
  focuser.panel = popup.node;
  AddGoButton(popup).clicked.Add(focuser, &SkinFocuser::OnGoButtonClick);
}

}  // namespace

void BuildInvitations(HomeSlots& slots) {
  BuildInvitation(slots, PopupType::Discord, {"ChatInvitation", kTextJoinUs, kTextChat, EmojiSprite("💬")},
                  GameManager::Button_Discord);
  BuildInvitation(slots, PopupType::Instagram,
                  {"PhotoInvitation", kTextJoinUs, kTextPhotos, EmojiSprite("📸")},
                  GameManager::Button_Instagram);
  BuildInvitation(slots, PopupType::Tiktok, {"ClipInvitation", kTextJoinUs, kTextClips, EmojiSprite("🎬")},
                  GameManager::Button_Tiktok);
  BuildInvitation(slots, PopupType::NotificationInfo,
                  {"NotificationInvitation", kTextStayOnCall, kTextReminders, EmojiSprite("🔔")},
                  [page = slots.mainPage] { page->Button_OnShowNotifButtonPressed(); });
  BuildSkinOffer(slots);
  BuildSkinPrompt(slots);
}

}  // namespace kestrow
