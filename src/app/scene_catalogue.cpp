#include "app/scene_catalogue.h"

#include "app/catalogue_entry.h"
#include "app/chase_offer_scene.h"
#include "app/main_scene.h"
#include "core/persistence/data_model.h"
#include "core/util/text/text_helpers.h"
#include "debug/grid/grid_test_scene.h"
#include "debug/keys/street_patrol_keys.h"
#include "engine/base/fatal_error.h"
#include "engine/scene/scenes.h"
#include "minigames/action/bomb_defuse/staging/bomb_scene.h"
#include "minigames/action/car_rush/staging/rush_scene.h"
#include "minigames/action/heli/staging/heli_scene.h"
#include "minigames/action/moto/staging/moto_scene.h"
#include "minigames/action/rescue/staging/rescue_scene.h"
#include "minigames/action/tank/staging/tank_scene.h"
#include "minigames/action/tribune/staging/tribune_scene.h"
#include "minigames/airport/body_scanner/staging/cabin_scene.h"
#include "minigames/airport/breath_test/staging/breath_scene.h"
#include "minigames/airport/hijack/staging/hijack_scene.h"
#include "minigames/airport/luggage/staging/luggage_scene.h"
#include "minigames/airport/passport/staging/passport_scene.h"
#include "minigames/airport/plane_jam/staging/plane_jam_scene.h"
#include "minigames/airport/seat_jam/staging/jam_scene.h"
#include "minigames/airport/sniffer_dog/staging/sniffer_scene.h"
#include "minigames/airport/xray_baggage/staging/xray_scene.h"
#include "minigames/border/border_check/staging/border_scene.h"
#include "minigames/border/bus_puzzle/staging/bus_scene.h"
#include "minigames/border/car_cops/staging/car_cops_scene.h"
#include "minigames/border/plane_park/staging/parking_scene.h"
#include "minigames/border/pull_over/staging/pull_over_scene.h"
#include "minigames/border/read_plate/staging/plate_scene.h"
#include "platform/platform.h"
#include "progression/upgrades/upgrade_scene.h"
#include "progression/wanted/wanted_poster_system.h"
#include "shell/boot/boot_views.h"
#include "shell/boot/loading_scene.h"

namespace kestrow {
namespace {

/// The name under which each scene that a set binds to another table name is known elsewhere, for this run.
std::map<std::string, std::string, std::less<>>& BuiltAs() {
  return RunState<std::map<std::string, std::string, std::less<>>>();
}

SceneBuilder BuiltAs(std::string known, SceneBuilder build) {
  return [known = std::move(known), build = std::move(build)](Scene& scene) {
    BuiltAs()[scene.Name()] = known;
    build(scene);
  };
}

/// The scenes behind the table names that the sets bind differently: the two operation slots of the ladders
/// and the chase offer's catch slot.
struct Binding {
  SceneBuilder seatSlot, boardingSlot, chaseOffer;
};

Binding BindingOf(SceneSet set) {
  if (set == SceneSet::First) {
    return {AirportJam::BuildSeatJamScene, PlaneJam::BuildPlaneJamScene,
            ChaseOfTheOffer({{0, RushLevel2::BuildCarRushScene}, {1, TankLevel::BuildTankScene}}, 1)};
  }
  // The offer's first button unloads the level, which shows the home page again, and of the chases only the
  // motorbike's does not hide it: so the motorbike is the second button's, which unloads no more than the
  // level.
  return {BuiltAs(Rescue::kRescueSceneName, Rescue::BuildRescueScene),
          BuiltAs(std::string(BombDefuseLevel::kBombDefuseScene), BombDefuseLevel::BuildBombDefuseScene),
          ChaseOfTheOffer({{0, BuiltAs("Chase_Heli", HelicopterLevel::BuildHelicopterScene)},
                           {1, BuiltAs("Chase_Moto", MotoLevel::BuildMotoScene)}},
                          0)};
}

/// A line for each level, and for each feature that wants a door of its own.
std::vector<CatalogueEntry> Catalogue(SceneSet set) {
  Binding binding = BindingOf(set);
  return {
      SideGameLevel(SideGame::SeatPuzzle, std::move(binding.seatSlot)),
      SideGameLevel(SideGame::Tribune, tribune::BuildTribuneScene),
      SideGameLevel(SideGame::BoardingPuzzle, std::move(binding.boardingSlot)),
      OperationLevel(Rescue::kRescueSceneName, Rescue::BuildRescueScene),
      OperationLevel(Rescue::kRescueTutorialSceneName, Rescue::BuildRescueTutorialScene),
      ChaseLevel(0, MotoLevel::BuildMotoScene),
      ChaseLevel(1, HelicopterLevel::BuildHelicopterScene),
      ChaseLevel(2, std::move(binding.chaseOffer)),
      // The other extra levels have scenes of their own above and below.
      ExtraMainLevel(ExtraLevel::CarRush, RushLevel2::BuildCarRushScene),
      ExtraMainLevel(ExtraLevel::Tank, TankLevel::BuildTankScene),
      // The bomb defuse is the boarding slot's game of the second set, and reports as one.
      OperationLevel(std::string(BombDefuseLevel::kBombDefuseScene), BombDefuseLevel::BuildBombDefuseScene,
                     false),
      // Only `--scene` opens a prototype: no table, order or loop holds one.
      PrototypeScene(std::string(BusPuzzle::kBusPuzzleScene), BusPuzzle::BuildBusPuzzleScene),
      PrototypeScene("GridTestScene", grid::BuildGridTestScene),
      Door("Home", [] {}),
      Door("WantedBoard", [] { WantedPosterSystem::Instance->Button_OpenPanel(); }),
      {kUpgradeShopScene, BuildUpgradeShop, OpenUpgradeShop},
      MainLevel(LevelShowItem::Level_StreetPeople, BuildStreetPatrolSceneWithKeys),
      MainLevel(LevelShowItem::Level_AirportBaggage, LuggageAiport::BuildLuggageScene),
      MainLevel(LevelShowItem::Level_DogDetection, SnifferDog::BuildSnifferDogScene),
      MainLevel(LevelShowItem::Level_XrayBaggage, XrayBaggage::BuildXrayBaggageScene),
      MainLevel(LevelShowItem::Level_AirportAlcohol, BreathTest::BuildBreathTestScene),
      MainLevel(LevelShowItem::Level_XrayBody, XrayKabin::BuildBodyScannerScene),
      MainLevel(LevelShowItem::Level_Pasaport, Passport::BuildPassportScene),
      MainLevel(LevelShowItem::Level_PlanePark, PlanePark::BuildPlaneParkScene),
      MainLevel(LevelShowItem::Level_BorderCheck, BorderCheck::BuildBorderCheckScene),
      MainLevel(LevelShowItem::Level_Pullover, PullOver::BuildPullOverScene),
      MainLevel(LevelShowItem::Level_PlaneHijack, Hijack::BuildPlaneHijackScene),
      MainLevel(LevelShowItem::Level_ReadPlate, CarPlateCheck::BuildReadPlateScene),
      MainLevel(LevelShowItem::Level_CarCops, CarCops::BuildCarCopsScene),
      MainLevel(LevelShowItem::Level_StreetCar, BuildCarTicketSceneWithKeys),
  };
}

Action DoorTo(const std::string& scene, const std::vector<CatalogueEntry>& catalogue) {
  const auto entry = std::ranges::find(catalogue, scene, &CatalogueEntry::name);
  if (entry != catalogue.end()) return entry->open;
  throw FatalError(fmt::format("there is no scene \"{}\"; there are: {}", scene,
                               Helper::Join(catalogue | std::views::transform(&CatalogueEntry::name), ", ")));
}

}  // namespace

std::string SceneBuiltAs(std::string_view scene) {
  const auto known = BuiltAs().find(scene);
  return known == BuiltAs().end() ? std::string(scene) : known->second;
}

void OpenFirstScene(const std::string& scene, SceneSet set) {
  const std::vector<CatalogueEntry> catalogue = Catalogue(set);
  for (const CatalogueEntry& entry : catalogue) {
    if (entry.build) Scenes::Register(entry.name, entry.build);
  }
  const std::string main(kMainSceneName), boot = "Boot";
  const Action door = scene.empty() ? Action() : DoorTo(scene, catalogue);
  Scenes::Register(main, [door, set](Scene& built) { BuildMainScene(built, door, set); });
  Scenes::Register(boot, BuildBootScene);
  Scenes::Load(door ? main : boot);
}

}  // namespace kestrow
