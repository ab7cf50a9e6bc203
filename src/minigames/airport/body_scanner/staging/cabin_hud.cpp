#include "minigames/airport/body_scanner/staging/cabin_hud.h"

#include "art/effects/ui_effects.h"
#include "art/props/police_tools.h"
#include "art/ui/kit.h"
#include "engine/ui/shape.h"
#include "minigames/common/arrest/arrest_stage.h"
#include "minigames/common/level_hud.h"

namespace kestrow::XrayKabin {
namespace {

using namespace palette;

constexpr int kTextScan = 20000;
constexpr int kTextSearch = 20001;
constexpr int kTextFound = 20002;
constexpr int kTextKnife = 20003;
constexpr int kTextSubdued = 20004;

const Vec2 kTabletSize{420, 640};
const Vec2 kScreenSize{370, 530};
/// The tablet's middle, from the middle of the screen's right edge: beside the cabin, not over it.
const Vec2 kTabletAt{-235, 420};
/// The found card, a little wider than the tablet, stands a little further in, so that its title's folded
/// ends keep clear of the screen's edge on the narrowest phones.
const Vec2 kCardAt{-262, 420};
/// The records place things on a body of their own scale, feet 255 below the middle; the tablet draws it
/// smaller to fit.
constexpr float kMannequinScale = 0.92f, kRecordsFeetAt = 255;
constexpr Color kScreenBlue = Rgb(0x0d2149);
constexpr Color kScanCyan = Rgb(0x4fe8f5);
/// Each find's slot, and the card's height besides them: the title above the first and a rim below the last.
constexpr float kSlotPitch = 170, kCardRims = 150;

/// The found card holds as many slots as there are finds, rather than three with the empty ones below.
class FitsItsFinds final : public Component {
 public:
  std::vector<Handle<Node>> slots;

 private:
  void OnLateUpdate() override {
    const auto shown =
        std::ranges::count_if(slots, [](const Handle<Node>& slot) { return slot->IsActiveSelf(); });
    RectOf(GetNode()).SetHeight(kCardRims + kSlotPitch * static_cast<float>(std::max<long>(shown, 1)));
  }
};

/// A figure with its hands up, as scanners draw everyone: feet at the bottom of the screen, in metres
/// times `perMetre`.
void AddMannequin(Node& screen, float perMetre, float feetAt) {
  const BoxStyle limb{.fill = kScanCyan.WithAlpha(0.16f),
                      .radius = kFullyRound,
                      .outline = 5,
                      .outlineColor = kScanCyan.WithAlpha(0.8f)};
  const auto at = [&](float x, float y) { return Vec2(x * perMetre, feetAt + y * perMetre); };
  const auto bone = [&](std::string name, Vec2 from, Vec2 to, float width) {
    const Vec2 middle = (from + to) / 2.0f;
    const Vec2 along = to - from;
    Node& node = AddShape(screen, std::move(name),
                          {.at = middle, .size = {width * perMetre, Length(along) + width * perMetre}}, limb)
                     .GetNode();
    node.SetLocalEuler({0, 0, -std::atan2(along.x, along.y) * kRadToDeg});
  };
  for (const float side : {-1.0f, 1.0f}) {
    bone("Leg", at(side * 0.09f, 0.04f), at(side * 0.1f, 0.5f), 0.15f);
    bone("UpperArm", at(side * 0.22f, 1.0f), at(side * 0.4f, 1.2f), 0.11f);
    bone("Forearm", at(side * 0.4f, 1.2f), at(side * 0.34f, 1.48f), 0.1f);
  }
  AddShape(screen, "Torso", {.at = at(0, 0.78f), .size = Vec2(0.44f, 0.6f) * perMetre},
           {.fill = limb.fill, .radius = 0.12f * perMetre, .outline = 5, .outlineColor = limb.outlineColor});
  AddShape(screen, "Head", {.at = at(0, 1.36f), .size = Vec2(0.5f, 0.48f) * perMetre}, limb);
}

Node& BuildTablet(Node& hud, float perMetre, std::vector<Handle<Image>>& silhouettes) {
  Node& tablet = kit::AddPlate(hud, "RayTablet", {anchor::kRight, kTabletAt, kTabletSize},
                               {.tone = kit::kNavy, .radius = 50, .gloss = false})
                     .GetNode();
  kit::AddText(tablet, "Heading", {anchor::kTop, {0, -34}, {380, 44}}, kTextScan,
               kit::Plain(kit::kSmallText, kScanCyan));
  const BoxStyle glass{.fill = Lighter(kScreenBlue, 0.1f), .fillBottom = kScreenBlue, .radius = 28};
  Node& screen = AddShape(tablet, "Screen", {.at = {0, -22}, .size = kScreenSize}, glass).GetNode();
  screen.Add<RectClip>(28.0f);
  constexpr float kCell = 53;
  const BoxStyle line{.fill = kWhite.WithAlpha(0.06f)};
  for (float x = -kScreenSize.x / 2 + kCell; x < kScreenSize.x / 2; x += kCell)
    AddShape(screen, "Grid", {.at = {x, 0}, .size = {3, kScreenSize.y}}, line);
  for (float y = -kScreenSize.y / 2 + kCell; y < kScreenSize.y / 2; y += kCell)
    AddShape(screen, "Grid", {.at = {0, y}, .size = {kScreenSize.x, 3}}, line);
  AddMannequin(screen, perMetre * kMannequinScale, -kScreenSize.y / 2 + 22);
  Node& items = AddRect(screen, "Items", {.at = {0, 0}, .size = {0, 0}}).SetLocalScale(kMannequinScale);
  items.SetLocalPosition({0, -kScreenSize.y / 2 + 22 + kRecordsFeetAt * kMannequinScale, 0});
  for (int i = 0; i < kMostItems; ++i) {
    Image& silhouette = kit::AddIcon(items, "Silhouette", {.size = {100, 100}});
    silhouettes.push_back(silhouette);
  }
  AddShape(tablet, "Power", {anchor::kBottom, {0, 26}, {22, 22}}, {.fill = kGreen, .radius = kFullyRound});
  return tablet.SetActive(false);
}

kit::ButtonParts BuildSearchButton(Node& parent) {
  return kit::AddButton(parent, "SearchButton", {anchor::kBottomRight, {-258, kButtonRow + 200}, {420, 150}},
                        {.tone = kit::kBlue, .text = kTextSearch, .icon = EmojiSprite("🔍")});
}

Node& BuildFirstDecision(Node& hud, XrayKabinUI& ui, CabinScreenParts& screen) {
  Node& panel = AddRect(hud, "FirstDecision", Stretched());
  const DecisionParts buttons = AddArrestButtons(panel);
  buttons.stop.button->clicked.Add(ui, &XrayKabinUI::OnArrestButtonClick);
  buttons.pass.button->clicked.Add(ui, &XrayKabinUI::OnReleaseButtonClick);
  const kit::ButtonParts search = BuildSearchButton(panel);
  search.button->clicked.Add(ui, &XrayKabinUI::OnSearchButtonClick);
  search.node->Add<kit::PlayWhenShown>(kit::PopIn);
  screen.searchTxt = search.label;
  screen.searchIconImg = search.icon;
  screen.searchBackImg = search.plate;
  screen.activeColor = kWhite;
  screen.passiveColor = Rgb(0x8794b8).WithAlpha(0.75f);
  return panel.SetActive(false);
}

/// Where the tablet was: each find's picture on red or green, with its name.
Node& BuildFoundPanel(Node& hud, XrayKabinUI& ui, CabinScreenParts& screen) {
  Node& panel = AddRect(hud, "FoundPanel", Stretched());
  Node& card =
      kit::AddPlate(panel, "Card",
                    {anchor::kRight, kCardAt, {kTabletSize.x + 40, kCardRims + kSlotPitch * kMostItems}},
                    {.tone = kit::kNavy, .radius = 50, .gloss = false})
          .GetNode();
  auto& fit = card.Add<FitsItsFinds>();
  kit::AddRibbon(card, "Title", {anchor::kTop, {0, 10}, {380, 110}}, kTextFound, kit::kPurple);
  // Each name starts just right of its picture, which it names, however short it is.
  TextStyle name = kit::Outlined(42);
  name.format.align = TextAlign::Left;
  for (int i = 0; i < kMostItems; ++i) {
    Node& slot = AddRect(card, "Slot", {anchor::kTop, {0, -kSlotPitch - i * kSlotPitch}, {410, 150}});
    fit.slots.emplace_back(slot);
    Shape& back = AddShape(slot, "Back", Stretched(),
                           {.fill = kWhite, .radius = 30, .outline = 6, .outlineColor = kInk});
    screen.foundItemBackImgs.push_back(back);
    screen.foundItemImgs.push_back(kit::AddIcon(slot, "Picture", {anchor::kLeft, {85, 0}, {140, 140}}));
    screen.foundItemTxts.push_back(
        kit::AddText(slot, "Name", {anchor::kLeft, {170, 0}, {225, 130}, {0, 0.5f}}, "", name));
  }
  screen.harmfulBack = Rgb(0xf0483e);
  screen.harmlessBack = Rgb(0x4cd964);
  const DecisionParts buttons = AddArrestButtons(panel);
  buttons.stop.button->clicked.Add(ui, &XrayKabinUI::OnArrestButtonClick);
  buttons.pass.button->clicked.Add(ui, &XrayKabinUI::OnReleaseButtonClick);
  card.Add<kit::PlayWhenShown>(kit::PopIn);
  return panel.SetActive(false);
}

Node& BuildToolButtons(Node& hud, XrayKabinUI& ui, CabinScreenParts& screen) {
  return AddArrestToolButtons(hud, kButtonRow + 40,
                              {.baton = [&ui] { ui.OnBatonClick(); },
                               .taser = [&ui] { ui.OnTazerGunClick(); },
                               .pepper = [&ui] { ui.OnPepperGasClick(); },
                               .taserVideo = &screen.tazerVidObj,
                               .pepperVideo = &screen.pepperVidObj});
}

Node& BuildSurrender(Node& hud) {
  // Below the radio's calls, which say at the same moment how the passenger was judged, and above the
  // suspect's head.
  Node& surrender = AddRect(hud, "Surrender", {.at = {0, 400}, .size = {760, 150}});
  kit::AddRibbon(surrender, "Ribbon", {.size = {760, 150}}, kTextSubdued, kit::kGreen);
  AddUiEffect(surrender, UiEffect::Stars, {}, EffectStart::OnEnable);
  surrender.Add<kit::PlayWhenShown>(kit::PopIn);
  return surrender.SetActive(false);
}

}  // namespace

CabinHud BuildHud(Node& root, float tabletUnitsPerMetre) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<XrayKabinUI>();
  std::vector<Handle<Image>> silhouettes;
  Node& tablet = BuildTablet(hud, tabletUnitsPerMetre, silhouettes);
  CabinScreenParts screen;
  screen.ilkKararBtns = BuildFirstDecision(hud, ui, screen);
  screen.endGamePanel = BuildFoundPanel(hud, ui, screen);
  screen.suspectBtns = BuildToolButtons(hud, ui, screen);
  screen.suspectTutorial =
      kit::AddHint(hud, "KnifeHint", kTextKnife, anchor::kBottom, {0, kButtonRow + 40}).node;
  screen.surrenderObj = BuildSurrender(hud);
  return {hud, ui, std::move(screen), tablet, std::move(silhouettes)};
}

}  // namespace kestrow::XrayKabin
