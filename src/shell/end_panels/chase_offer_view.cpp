/*
 * Builds the popup that offers ways to follow a fleeing suspect, and returns its controller with
 * the popup hidden. BuildChaseOffer picks two looks for the scene set; AddChoice turns each into a
 * button, records it in the EndGameSelection and ties its press to an index. That index is the
 * contract between the two: 0 is free and can become the on-foot choice, 1 asks for an ad.
 * Pictures wait in the records until SetEndGame puts them on the images.
 */
#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "art/vehicles/helicopter.h"
#include "art/vehicles/motorbike.h"
#include "art/vehicles/tank.h"
#include "art/vehicles/vehicles.h"
#include "shell/end_panels/end_panel_views.h"
#include "shell/end_panels/officer_pictures.h"
#include "shell/flow/game_manager.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextGettingAway = 10760;
constexpr int kTextOnFoot = 10761;
constexpr int kTextByCar = 10762;
constexpr int kTextByTank = 10763;
constexpr int kTextHelicopter = 12521;
constexpr int kTextMotorbike = 12520;

const PictureOptions kChoicePicture{.width = 420, .height = 340, .yaw = 48, .pitch = 14, .margin = 0.02f};

struct ChoiceLook {
  const char* name;
  kit::Tone tone;
  int textId;
  Sprite picture;
};

Node& AddChoice(Node& page, EndGameSelection& offer, const ChoiceLook& look) {
  // Read before the push below, so it is the place this button will take in `buttons`: 0 for the
  // left one at -225, 1 for the right one at 225.
  const int index = static_cast<int>(offer.buttons.size());
  const kit::ButtonParts parts = kit::AddButton(
      page, look.name, {.at = {index == 0 ? -225 : 225, 0}, .size = {420, 460}}, {.tone = look.tone});
  kit::AddSunburst(*parts.face, {.at = {0, 40}, .size = {400, 400}}, kWhite.WithAlpha(0.7f));
  // The record keeps the text id and sprite as well as the widgets, since SetEndGame may swap the
  // first button to its on-foot look and needs these to restore it.
  offer.buttons.push_back({.image = kit::AddIcon(*parts.face, "Picture", {.at = {0, 46}, .size = {384, 310}}),
                           .text = kit::AddText(*parts.face, "Label", {anchor::kBottom, {0, 58}, {380, 90}},
                                                look.textId, kit::Outlined(66)),
                           .sprite = look.picture,
                           .localID = look.textId});
  parts.button->clicked.Add(offer, [&offer, index] {
    GameManager::PlayButtonClick();
    offer.GetEndGameButtonEVENT(index);
  });
  return *parts.face;
}

Sprite HelicopterPicture() {
  return VehiclePicture("helicopter", [](Node& root) { AddHelicopter(root); });
}

Sprite MotorbikePicture() {
  return VehiclePicture("police motorbike",
                        [](Node& root) { AddMotorbike(root.AddChild("Lean"), {.police = true}); });
}

/// The first button's chase, then the second's, which is paid for with an ad.
std::array<ChoiceLook, 2> ChaseLooks(SceneSet set) {
  if (set == SceneSet::First) {
    return {{{"ChaseButton", kit::kGold, kTextByCar, PoliceCarPicture(0)},
             {"TankButton", kit::kPurple, kTextByTank, TankPicture()}}};
  }
  // Other looks, same indices: a press here still reaches EndGameSelection as 0 or 1, its car and
  // tank values.
  return {{{"ChaseButton", kit::kGold, kTextHelicopter, HelicopterPicture()},
           {"MotorbikeButton", kit::kPurple, kTextMotorbike, MotorbikePicture()}}};
}

}  // namespace

EndGameSelection& BuildChaseOffer(Scene& scene, SceneSet set) {
  Node& canvas = AddCanvas(scene, "ChaseOffer", layers::kChaseOffer);
  auto& offer = canvas.Add<EndGameSelection>();
  const kit::PopupParts popup = kit::AddPopup(canvas, "ChaseOfferPanel",
                                              {.title = kTextGettingAway,
                                               .size = {1000, 690},
                                               .ribbon = kit::kRed,
                                               .closeName = "",
                                               .shade = kit::kDim.WithAlpha(0.3f)});
  // Low and lightly dimmed, to leave the fleeing suspect in view.
  RectOf(*popup.window).Place({anchor::kBottom, {0, kit::kTabletBannerStrip + 365}, {1000, 690}});
  // Only the popup is hidden. The EndGameSelection sits on the canvas, and SetEndGame activates
  // this node.
  offer.panel = popup.node->SetActive(false);
  offer.runLocalID = kTextOnFoot;
  // A function rather than a finished sprite, so the officer is pictured when SetEndGame asks, not
  // when the scene is built.
  offer.runSprite = [] {
    return PlayersOfficerPicture({"Sprint", 0.17f, Expression::Angry, kChoicePicture});
  };

  const std::array<ChoiceLook, 2> looks = ChaseLooks(set);
  // The order of these two calls sets the indices, so the free choice has to be added first.
  AddChoice(*popup.page, offer, looks[0]);
  Node& paid = AddChoice(*popup.page, offer, looks[1]);
  Image& sign = kit::AddIcon(paid, "Icon", {anchor::kTopLeft, {58, -46}, {124, 124}}, kit::Icon::Video);
  sign.GetNode().Add<kit::PlayWhenShown>(kit::Wiggle);
  FollowTickets(sign);
  return offer;
}

}  // namespace kestrow
