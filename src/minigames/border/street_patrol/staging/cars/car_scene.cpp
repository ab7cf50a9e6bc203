/*
 * Sets up the car ticket as one root node with the game manager, the rules and a list of builders,
 * one for each car record. A builder runs when the game calls it with a patrol node, and fills
 * that node with the street, the markers, the screen, the officer and the camera. These parts go
 * to the game before the checks are made, because the checks read the camera back from it. The
 * cars, the truck and the ticket screen follow, and last the level manager, which gets the cars
 * and their texts in one matching order.
 */
#include "minigames/border/street_patrol/staging/cars/car_scene.h"

#include <ranges>

#include "engine/scene/scene.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/cars/car_checks.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/cars/car_ticket_screen.h"
#include "minigames/border/street_patrol/cars/car_ui_id_card.h"
#include "minigames/border/street_patrol/cars/tow_truck_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/staging/cars/car_acting.h"
#include "minigames/border/street_patrol/staging/cars/car_cast.h"
#include "minigames/border/street_patrol/staging/cars/car_hud.h"
#include "minigames/border/street_patrol/staging/cars/car_set.h"
#include "minigames/border/street_patrol/staging/patrol_parts.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/common/ticket_printer.h"

namespace kestrow::CopPatrol {
namespace {

using CarTicket::CarVariantRecord;

/// Held low and to the left of the lens, where a warden looks down at what he writes and still sees the car.
const Pose kPrinterPose{{-0.16f, -0.25f, 0.95f}, {-12, 10, 0}};

// Takes the camera from the game's current variant, so `TakeVariant` must already have run with
// this patrol's parts. The printer's pose is relative to that camera.
CarTicket::CarChecks& BuildChecks(Node& patrol, StreetCop_GameManager& game) {
  Node& camera = game.CurrentVariant().camController->GetNode();
  return patrol.Add<CarTicket::CarChecks>(
      CarTicket::CarChecks::Settings{.rules = game.settings.rules,
                                     .camera = camera,
                                     .pullOverSlipController = AddTicketPrinter(camera, kPrinterPose)});
}

// Adds the screen as the listener of each click, so the screen must exist before this runs.
// `hud.letGo` gets no listener here.
void BindButtons(const CarHud& hud, CarTicket::CarTicketScreen& screen) {
  using CarTicket::CarTicketScreen;
  hud.ticket->clicked.Add(screen, &CarTicketScreen::Button_OnTicket);
  hud.tow->clicked.Add(screen, &CarTicketScreen::Button_OnTow);
  hud.acceptMoney->clicked.Add(screen, &CarTicketScreen::Button_OnAcceptMoney);
  hud.declineMoney->clicked.Add(screen, &CarTicketScreen::Button_OnDeclineMoney);
}

void BuildCarVariant(Node& patrol, StreetCop_GameManager& game, const CarVariantRecord& variant,
                     const RoadRecord& road) {
  // The last record is taken as the farthest car: its `z` sets how long the street is and goes to
  // the officer too. The list must not be empty, since `back()` has nothing to answer then.
  const float lastCar = variant.cars.back().z;
  BuildCarStreet(patrol, road, variant.cars, lastCar);
  StreetCop_GameManager::Variant parts;
  // The markers fill `parts`, and the HUD below needs their `vidIcon`, so they must come first.
  BuildMarkers(patrol, parts);
  const CarHud hud = BuildCarHud(patrol, game, parts.vidIcon->GetNode(), std::ssize(variant.cars));
  parts.streetCop_UIManager = hud.ui;
  parts.charControllerRef = BuildOfficer(patrol, game, *hud.ui, lastCar);
  parts.camController = BuildCamera(patrol, game, *parts.charControllerRef, *hud.ui);
  // Everything that asks the game for its current variant has to come after this line, as
  // `BuildChecks` does.
  game.TakeVariant(parts);
  WireParts(game);
  ListenToRules(*game.settings.rules, game);

  CarTicket::CarChecks& checks = BuildChecks(patrol, game);
  const CarCast cast = BuildCarCast(patrol, game, *hud.card, variant.cars);
  // Built after the checks and the cast, because its settings take both the checks and the cast's
  // truck.
  auto& screen = hud.node->Add<CarTicket::CarTicketScreen>(CarTicket::CarTicketScreen::Settings{
      .rules = game.settings.rules,
      .carUIID = hud.card,
      .selectionsHolder = hud.selectionsHolder,
      .towBadge = hud.towBadge,
      .moneyPanel = hud.moneyPanel,
      .checks = checks,
      .truck = cast.truck,
  });
  BindButtons(hud, screen);

  StreetCop_LevelManager::Settings items{
      .levelItems = {parts.camController, parts.charControllerRef, parts.streetCop_UIManager, cast.truck},
      .cop = parts.charControllerRef,
      .rules = game.settings.rules};
  // Cars are appended from last to first, behind the four fixed items, and the texts below run
  // backwards too, so that a car and its text keep the same place. Cars A, B, C give camera,
  // officer, UI, truck, C, B, A, and the texts C, B, A. Turn one list round and the other must
  // follow.
  items.levelItems.insert(items.levelItems.end(), cast.cars.rbegin(), cast.cars.rend());
  for (const CarTicket::ParkedCarRecord& car : variant.cars | std::views::reverse)
    items.carInfoDatas.push_back({{car.lines[0].text, car.lines[1].text, car.lines[2].text}});
  patrol.Add<StreetCop_LevelManager>().Configure(std::move(items));
  patrol.Add<CarActing>(game, cast, hud, checks);
}

}  // namespace

void BuildCarTicketScene(Scene& scene) {
  const PatrolRecords street = LoadPatrolRecords();
  const std::vector<CarVariantRecord> variants = CarTicket::LoadCarTicketRecords();
  Node& root = scene.AddRoot("CarTicket");
  auto& game = root.Add<StreetCop_GameManager>();
  // A row of cars has no road of its own: each variant takes the street's roads in turn.
  StreetCop_GameManager::Settings settings{.rules = root.Add<PatrolRules>(/*isCarTicket=*/true)};
  // The remainder wraps the roads: with three of them, variants 0 to 4 take roads 0, 1, 2, 0, 1.
  // There must be at least one road if there is any variant, or the remainder divides by zero.
  for (std::size_t i = 0; i < variants.size(); ++i) {
    settings.streetCop_LevelManagers.push_back(
        [&game, variant = variants[i], road = street.roads.at(i % street.roads.size())](Node& patrol) {
          BuildCarVariant(patrol, game, variant, road);
        });
  }
  game.Configure(std::move(settings));
}

}  // namespace kestrow::CopPatrol
