/*
 * Builds the scene of the upgrade shop and swaps it with the home page. Each row of kExhibits
 * yields a podium, a stand with one model per price, and a pair of buttons. The row number ties
 * them together: it is the item's place in shop.upgradeItems and the index that its buttons pass
 * on. The items must be in that list before BuildHud runs, because AddButtons fills in their
 * button handles.
 */
#include "progression/upgrades/upgrade_scene.h"

#include "art/clips/acting.h"
#include "art/dogs/dog.h"
#include "art/effects/effects.h"
#include "art/people/cast.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "art/vehicles/vehicles.h"
#include "core/persistence/data_model.h"
#include "engine/render/camera.h"
#include "engine/render/static_merge.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "progression/upgrades/upgrade_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/set/model_on_demand.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

using ItemType = UpgradeManager::UpgradeItemType;

constexpr int kTextTitle = 12505, kTextHint = 12506;
// Shared by the podium and the stand on it, so that the models stay on top when the height
// changes.
constexpr float kPodiumHeight = 0.22f;

struct Exhibit {
  ItemType type;
  const char* name;  ///< Of its price list and its buttons.
  Vec3 place;
  float radius;
  float buttonHeight;
  Color color;
  // The level counts from 0 and is the position in the price list.
  void (*build)(Node&, int level);
};

void ShowCar(Node& parent, int level) {
  AddPoliceCar(parent, level, {.euler = {0, 128, 0}, .scale = Vec3(0.85f)}).SetFlashing(true);
}

void ShowOfficer(Node& parent, int level) {
  // The colour is read from the save when the model is built, not when the scene is.
  SetDefaultClip(AddOfficer(parent, level, DataModel::SelectedCharacterColor, {.euler = {0, 168, 0}}),
                 "ProudIdle");
}

void ShowDog(Node& parent, int level) { AddDog(parent, level, {.euler = {0, 216, 0}}); }

// Places are at floor level; AddExhibit adds the height of the podium.
const std::array<Exhibit, 3> kExhibits = {
    {{ItemType::Car, "Car", {0.55f, 0, 5.9f}, 1.75f, 2.15f, palette::kBlue, ShowCar},
     {ItemType::Policeman, "Policeman", {-0.85f, 0, -0.5f}, 0.62f, 2.12f, palette::kPurple, ShowOfficer},
     {ItemType::Dog, "Dog", {0.8f, 0, -0.6f}, 0.56f, 1.25f, palette::kTeal, ShowDog}}};

void BuildShowroom(Scene& scene) {
  auto& camera = scene.AddRoot("Camera", {.position = {0, 4.6f, -8.2f}, .euler = {19, 0, 0}}).Add<Camera>();
  camera.fieldOfView = 42;
  LightingOf(scene).shadowReach = 18;
  Node& set = scene.AddRoot("Showroom");
  sets::AddStationRoom(set, {}, {.ahead = 9, .halfWidth = 8});
  for (const Exhibit& exhibit : kExhibits) {
    sets::AddPodium(set, {.position = exhibit.place}, {exhibit.radius, kPodiumHeight, exhibit.color});
  }
  // Comes after the podiums, so that they are merged too. The stands are roots of their own and
  // stay out of it, because their models are switched on and off.
  MergeStatic(set);
}

// Leaves the button handles empty for AddButtons to fill in.
UpgradeManager::UpgradeItem AddExhibit(Scene& scene, const Exhibit& exhibit) {
  // For the car, the stand lies at height 0.22 and its button point 2.15 above that, at 2.37.
  Node& stand = scene.AddRoot(exhibit.name, {.position = exhibit.place + kUp * kPodiumHeight});
  UpgradeManager::UpgradeItem item{
      .itemType = exhibit.type,
      .objToStick = stand.AddChild("ButtonPoint", {.position = kUp * exhibit.buttonHeight}),
      .effect = AddEffect(stand, Effect::Confetti, {.position = kUp * 0.4f})};
  // The length of the price list decides how many levels there are. Refresh and Buy look up the
  // price at level + 1, so at level 0 they use the second entry, and the first only makes room for
  // the starting model.
  for (const int price : Record::Load("inventory/upgrades.json")[exhibit.name].Ints()) {
    const int level = std::ssize(item.upgradeLevels);
    // Starts switched off; Refresh later turns on the one model that matches the saved level.
    Node& model = stand.AddChild(fmt::format("Level{}", level)).SetActive(false);
    // The lambda holds copies of the function pointer and the level, since the local level is gone
    // when this pass of the loop ends.
    model.Add<ModelOnDemand>([build = exhibit.build, level](Node& parent) { build(parent, level); });
    model.Add<kit::PlayWhenShown>(kit::PopIn);
    item.upgradeLevels.push_back({price, model});
  }
  return item;
}

void AddButtons(Node& hud, UpgradeManager& shop, int index) {
  const std::string name = kExhibits.at(index).name;
  const auto plus =
      kit::AddIconButton(hud, name + "PlusButton", {.size = {132, 132}},
                         {.icon = kit::IconSprite(kit::Icon::Plus), .round = true, .pulse = true});
  // The text starts empty because Refresh writes the price into it.
  const auto buy = kit::AddButton(hud, name + "BuyButton", {.size = {340, 132}},
                                  {.text = "", .icon = kit::IconSprite(kit::Icon::Gold)});
  buy.node->Add<kit::PlayWhenShown>(kit::PopIn);
  plus.button->clicked.Add(shop, [&shop, index] { shop.OnArtiButtonClick(index); });
  buy.button->clicked.Add(shop, [&shop, index] { shop.OnUpgradeButtonClick(index); });
  for (const auto& parts : {plus, buy}) parts.button->clicked.Add(GameManager::PlayButtonClick);

  // The item must already be in the list, as at() throws for an index beyond its end.
  UpgradeManager::UpgradeItem& item = shop.upgradeItems.at(index);
  item.artiButton = plus.node;
  item.artiButtonImg = plus.plate;
  item.button = buy.node;
  item.buttonImg = buy.plate;
  item.buttonTxt = buy.label;
}

void ShowHome(bool shown) {
  for (const Handle<Node>& node : LevelManager::instance->mainPageObjs) node->SetActive(shown);
  // Needed only on the way back, and called once the page's objects are active again.
  if (shown) HomeLayoutManager::Instance()->OnShow();
}

void CloseShop() {
  GameManager::PlayButtonClick();
  // Waits for the unload to complete, so that the home page does not return while the shop is
  // still there.
  Scenes::Unload(kUpgradeShopScene)->completed.Add([] { ShowHome(true); });
}

void BuildHud(Node& hud, UpgradeManager& shop) {
  // Stretched out behind the shop's controls, so that a tap beside them closes the open buy
  // button. The shop switches it on only while one is open.
  auto& catcher = AddElement<Button>(hud, "CancelUpgrade", Stretched());
  catcher.clicked.Add(shop, &UpgradeManager::OnUpradeCancelButtonClick);
  shop.artiCancelBackground = catcher.GetNode();
  kit::AddRibbon(hud, "Title", {anchor::kTop, {0, -220}, {680, 130}}, kTextTitle);
  shop.goldTxt = kit::AddPill(hud, "ShopGold", {anchor::kTopLeft, {200, -90}, {300, 84}},
                              kit::IconSprite(kit::Icon::Gold))
                     .label;
  kit::AddText(hud, "Hint", {anchor::kBottom, {0, 215}, {900, 90}}, kTextHint, kit::Outlined(60));
  kit::AddCloseButton(hud).button->clicked.Add(CloseShop);
  for (int i = 0; i < std::ssize(kExhibits); ++i) AddButtons(hud, shop, i);
}

}  // namespace

void BuildUpgradeShop(Scene& scene) {
  BuildShowroom(scene);
  auto& shop = scene.AddRoot("UpgradeManager").Add<UpgradeManager>();
  // Refresh picks among these: slate on both buttons when the gold falls short, otherwise green
  // for buying and gold for the plus.
  shop.buttonPassiveColor = kit::kSlate;
  shop.buttonActiveColor = kit::kGreen;
  shop.buttonArtiActiveColor = kit::kGold;
  for (const Exhibit& exhibit : kExhibits) shop.upgradeItems.push_back(AddExhibit(scene, exhibit));
  BuildHud(AddCanvas(scene, "UpgradeHud", layers::kLevelHud), shop);
}

void OpenUpgradeShop() {
  Scenes::Load(kUpgradeShopScene)->completed.Add([] { ShowHome(false); });
}

}  // namespace kestrow
