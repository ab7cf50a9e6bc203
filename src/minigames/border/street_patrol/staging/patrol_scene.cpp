/*
 * Turns the patrol records into playable streets: the scene gets one root node with the game
 * manager and its rules, plus one build function for each variant record. No street exists until
 * the manager runs one of those functions on a fresh node. The build then makes the set, the HUD,
 * the officer, the camera and, where the last suspect runs, the chase course. It hands their
 * handles to the manager before it wires them, because the wiring reads them back from there. The
 * cast and the level manager's settings follow.
 */
#include "minigames/border/street_patrol/staging/patrol_scene.h"

#include "art/effects/effects.h"
#include "art/people/rigging.h"
#include "art/props/hand_props.h"
#include "art/props/markers.h"
#include "core/util/view/camera_helpers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline_path.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/char_find_collider.h"
#include "minigames/border/street_patrol/chase/char_cather_controller.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/police_movement_road_controller.h"
#include "minigames/border/street_patrol/staging/chase_course.h"
#include "minigames/border/street_patrol/staging/measures.h"
#include "minigames/border/street_patrol/staging/patrol_acting.h"
#include "minigames/border/street_patrol/staging/patrol_cast.h"
#include "minigames/border/street_patrol/staging/patrol_graphs.h"
#include "minigames/border/street_patrol/staging/patrol_hud.h"
#include "minigames/border/street_patrol/staging/patrol_parts.h"
#include "minigames/border/street_patrol/staging/patrol_props.h"
#include "minigames/border/street_patrol/staging/patrol_set.h"
#include "minigames/border/street_patrol/staging/search_guide.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/npc_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "minigames/common/input/swipe_detector.h"
#include "minigames/common/level_stage.h"

namespace kestrow::CopPatrol {
namespace {

void BuildVariant(Node& patrol, StreetCop_GameManager& game, const VariantRecord& variant,
                  const RoadRecord& road) {
  // The list must not be empty, as back() needs an element. Its last entry alone sets the length
  // of the road: with that suspect at z 60, the officer's walk ends at 70.
  const float lastSuspect = variant.suspects.back().position.z;
  const bool hasRunner = variant.suspects.back().isrunner;
  BuildSet(patrol, road, variant.suspects, lastSuspect + (hasRunner ? kLeap : 0));
  StreetCop_GameManager::Variant parts;
  BuildMarkers(patrol, parts);
  const PatrolHud hud = BuildHud(patrol, game, parts.vidIcon->GetNode(), variant);
  parts.streetCop_UIManager = hud.ui;
  parts.charControllerRef = BuildOfficer(patrol, game, *hud.ui, lastSuspect);
  parts.camController = BuildCamera(patrol, game, *parts.charControllerRef, *hud.ui);
  if (hasRunner) parts.randomizedRunRoadManager = BuildChaseCourse(patrol, lastSuspect);
  // Until this call the manager still holds the previous variant's handles, which the two calls
  // below would otherwise use. It takes a copy, so `parts` stays usable further down.
  game.TakeVariant(parts);
  WireParts(game);
  ListenToRules(*game.settings.rules, game);

  // It has to sit on `patrol` itself, since OnLevelInit() requires it of the node that it has just
  // spawned.
  auto& level = patrol.Add<StreetCop_LevelManager>();
  StreetCop_LevelManager::Settings items{
      .levelItems = {parts.camController, parts.charControllerRef, parts.streetCop_UIManager},
      .cop = parts.charControllerRef,
      .rules = game.settings.rules};
  const PatrolCast cast = BuildCast(patrol, game, variant.suspects);
  // Reverse iterators add the suspects backwards: three of them give camera, officer, UI, third,
  // second, first.
  items.levelItems.insert(items.levelItems.end(), cast.suspects.rbegin(), cast.suspects.rend());
  level.Configure(std::move(items));
  patrol.Add<PatrolActing>(game, cast, hud);
  patrol.Add<SearchGuide>(*parts.camController, hud);
}

}  // namespace

void BuildStreetPatrolScene(Scene& scene) {
  const PatrolRecords records = LoadPatrolRecords();
  Node& root = scene.AddRoot("StreetPatrol");
  auto& game = root.Add<StreetCop_GameManager>();
  StreetCop_GameManager::Settings settings{.rules = root.Add<PatrolRules>()};
  for (const VariantRecord& variant : records.variants) {
    // The variant and its road are copied into the function, because `records` is gone by the time
    // it runs. An unknown road makes at() throw here, while the scene is built, not when the
    // variant is played.
    settings.streetCop_LevelManagers.push_back(
        [&game, variant, road = records.roads.at(variant.roadID)](Node& patrol) {
          BuildVariant(patrol, game, variant, road);
        });
  }
  game.Configure(std::move(settings));
}

}  // namespace kestrow::CopPatrol
