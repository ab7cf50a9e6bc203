#include "progression/inventory/inventory_showcase.h"

#include "art/effects/effects.h"
#include "art/guns/guns.h"
#include "core/util/scene/activation.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "progression/inventory/inventory_bays.h"
#include "progression/inventory/inventory_data_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/inventory/inventory_tab_manager.h"
#include "shell/home/home_slots.h"
#include "shell/home/set/model_on_demand.h"
#include "shell/home/widgets/police_station_rotate.h"

namespace kestrow {
namespace {

using enum InventoryEnums::Tab;

constexpr float kPitch = 19;
/// How far the middle of what the cards leave free lies above the middle of the screen, in degrees.
constexpr float kViewRise = 8.9f;
constexpr float kGunDistance = 7.2f;
/// Room left beside the rack, in metres.
constexpr float kRackMargin = 0.25f;

struct Bay {
  const char* name;
  Vec3 subject;
  float distance;
  float effectScale;
};
const std::array<Bay, kTabCount> kBays = {{{"LockerBay", {0, 1.12f, 0}, 9.9f, 1.3f},
                                           {"KennelBay", {0, 0.64f, 0}, 6.2f, 0.9f},
                                           {"GarageBay", {0, 0.8f, 0}, 11.4f, 2.2f},
                                           {"ArmouryBay", {0, 1.6f, 0}, 11, 0.9f}}};

Vec3 CameraFor(Vec3 subject, float distance) {
  return subject - FromEuler({kPitch - kViewRise, 0, 0}) * kForward * distance;
}

/// Never closer than the gun cards want; the view is as wide as the screen, which varies with its shape.
float GunDistance(const Camera& camera) {
  const float halfWidth = RackWidth() / 2 + kRackMargin;
  return std::max(kGunDistance, halfWidth / camera.GetView().halfSize.x);
}

/// On the page. It gives the middle of the room to the open tab's platform, and puts all back on leaving.
class ShowcaseDirector final : public Component {
 public:
  Handle<InventoryManager> screen;
  Handle<Node> room;
  std::vector<Handle<Node>> platforms, bays;  ///< By tab; the guns have no platform.

  void ShowBay(int tab) {
    if (!IsRunning()) return;
    SenkHelper::OpenOne(bays, tab);
    SenkHelper::OpenOne(platforms, tab);
    screen->policeStation->SetLocalPosition(InventoryManager::kStationPos - kUp * 0.6f);
    screen->data->OnShow();
    // The rack has nothing to show from behind.
    room->SetLocalEuler({}).Require<PoliceStationRotate>().SetEnabled(tab != kGuns);
  }

 private:
  void OnCreate() override {
    homeRotation_ = screen->camTra->Rotation();
    for (const Handle<Node>& platform : platforms) homePlaces_.push_back(platform->LocalPosition());
  }

  void OnEnable() override {
    for (const Handle<Node>& platform : platforms) platform->SetLocalPosition({});
    Tilt(FromEuler({kPitch, 0, 0}));
    ShowBay(screen->tabManager->SelectedTabIndex());
  }

  // Not every way out of the page tells its tab that it is being left.
  void OnDisable() override {
    if (!screen) return;
    for (std::size_t i = 0; i < platforms.size(); ++i)
      platforms[i]->SetLocalPosition(homePlaces_[i]).SetActive(true);
    Tilt(homeRotation_);
    screen->OnUnShow();
  }

  void Tilt(Quat rotation) {
    tilt_.Kill();
    tilt_ = tween::RotateTo(*screen->camTra, rotation, 0.5f);
  }

  Quat homeRotation_;
  std::vector<Vec3> homePlaces_;
  Tween tilt_;
};

/// Takes its node to the equipped gun, so that the gun tab's effect plays there.
class AtSelectedGun final : public Component {
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    GetNode().SetLocalPosition(GunPlace(InventoryDataManager::SelectionOf(kGuns)) - kForward * 0.3f);
  }
};

void BuildArmoury(Node& bay, InventoryDataManager& data) {
  const GunRack rack = AddGunRack(bay);
  data.gunPictures = rack.guns;
  data.gun3DSelectedOutlines = rack.outlines;
  data.SetGunMat(-1);
  data.SetGunOutline(-1);
}

std::vector<Handle<Node>> BuildBays(Node& room, InventoryManager& screen) {
  screen.policeStation = room.AddChild("Bays", {.position = -InventoryManager::kStationPos}).AddChild("Lift");
  const std::array<NodeTemplate, kTabCount> builders = {
      AddLockerBay, AddKennelBay, AddGarageBay,
      [data = screen.data](Node& bay) { BuildArmoury(bay, *data); }};
  std::vector<Handle<Node>> bays;
  for (int tab = 0; tab < kTabCount; ++tab) {
    const Bay& bay = kBays[tab];
    Node& node = *bays.emplace_back(screen.policeStation->AddChild(bay.name).SetActive(false));
    node.Add<ModelOnDemand>(builders[tab]);
    screen.inventoryTabs[tab].camPos = CameraFor(bay.subject, bay.distance);
    screen.inventoryTabs[tab].effect = AddEffect(
        node, Effect::Sparkle, {.position = bay.subject - kForward * 0.5f, .scale = Vec3(bay.effectScale)});
  }
  screen.inventoryTabs[kGuns].effect->GetNode().Add<AtSelectedGun>();
  return bays;
}

void WireModels(const MainPageManager& homePage, InventoryManager& screen) {
  const std::array models = {&homePage.cops, &homePage.dogs, &homePage.cars};
  for (std::size_t tab = 0; tab < models.size(); ++tab) {
    auto& slots = screen.inventoryTabs[tab].items;
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].obj3D = models[tab]->at(i);
  }
  InventoryDataManager& data = *screen.data;
  data.objsToLevitate = homePage.objsToLevitate;
  data.objToYs = homePage.objToYs;
  data.passiveGunMat = {.color = Rgb(0x6f7ca6), .greyscale = 1};
  // Each gun's camera stays on the middle column, far enough back for the whole width of the rack.
  const float distance = GunDistance(screen.camTra->Require<Camera>());
  for (int i = 0; i < kGunCount; ++i)
    data.gunCamPositions.push_back(CameraFor(GunPlace(i) * Vec3(0, 1, 1), distance));
}

}  // namespace

void BuildInventoryShowcase(HomeSlots& home, InventoryManager& screen) {
  const Showcase& showcase = home.showcase;
  screen.camTra = showcase.camera->GetNode();
  screen.camDefaultPos = screen.camTra->Position();
  WireModels(*home.mainPage, screen);

  auto& director = home.inventoryPage->Add<ShowcaseDirector>();
  director.screen = screen;
  director.room = home.layout->station;
  director.platforms = {showcase.officerPlatform, showcase.dogPlatform, showcase.carPlatform};
  director.bays = BuildBays(*director.room, screen);
  screen.tabManager->onTabClickEvent.Add(director, &ShowcaseDirector::ShowBay);
}

}  // namespace kestrow
