#include "app/scene_catalogue.h"

#include "app/catalogue_entry.h"
#include "app/main_scene.h"
#include "app/road_chase.h"
#include "core/persistence/data_model.h"
#include "core/util/text/text_helpers.h"
#include "debug/grid/grid_test_scene.h"
#include "debug/keys/street_patrol_keys.h"
#include "engine/base/fatal_error.h"
#include "engine/scene/scenes.h"
#include "minigames/action/bomb_defuse/staging/bomb_scene.h"
#include "minigames/action/heli/staging/heli_scene.h"
#include "minigames/action/moto/staging/moto_scene.h"
#include "minigames/action/rescue/staging/rescue_scene.h"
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
#include "progression/upgrades/upgrade_scene.h"
#include "progression/wanted/wanted_poster_system.h"
#include "shell/boot/boot_views.h"
#include "shell/boot/loading_scene.h"

namespace kestrow {
namespace {

/// A line for each level, and for each feature that wants a door of its own.
std::vector<CatalogueEntry> Catalogue() {
  return {
      SideGameLevel(SideGame::SeatPuzzle, AirportJam::BuildSeatJamScene),
      SideGameLevel(SideGame::Tribune, tribune::BuildTribuneScene),
      SideGameLevel(SideGame::BoardingPuzzle, PlaneJam::BuildPlaneJamScene),
      OperationLevel(Rescue::kRescueSceneName, Rescue::BuildRescueScene),
      OperationLevel(Rescue::kRescueTutorialSceneName, Rescue::BuildRescueTutorialScene),
      ChaseLevel(0, MotoLevel::BuildMotoScene),
      ChaseLevel(1, HelicopterLevel::BuildHelicopterScene),
      ChaseLevel(2, BuildRoadChase),
      // The road chase's scene as the pull-over's runner brings it: the car rush.
      Door("Chase_CarRush",
           [] {
             DataModel::ChaseLevelIndex = 0;
             OpenChase(2);
           }),
      PrototypeScene(std::string(BusPuzzle::kBusPuzzleScene), BusPuzzle::BuildBusPuzzleScene),
      PrototypeScene("GridTestScene", grid::BuildGridTestScene),
      OperationLevel(std::string(BombDefuseLevel::kBombDefuseScene), BombDefuseLevel::BuildBombDefuseScene),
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

void OpenFirstScene(const std::string& scene) {
  const std::vector<CatalogueEntry> catalogue = Catalogue();
  for (const CatalogueEntry& entry : catalogue) {
    if (entry.build) Scenes::Register(entry.name, entry.build);
  }
  const std::string main(kMainSceneName), boot = "Boot";
  const Action door = scene.empty() ? Action() : DoorTo(scene, catalogue);
  Scenes::Register(main, [door](Scene& built) { BuildMainScene(built, door); });
  Scenes::Register(boot, BuildBootScene);
  Scenes::Load(door ? main : boot);
}

}  // namespace kestrow
