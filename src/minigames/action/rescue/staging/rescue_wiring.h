#pragma once

#include "minigames/action/rescue/arms.h"
#include "minigames/action/rescue/bot_states.h"
#include "minigames/action/rescue/equipment.h"
#include "minigames/action/rescue/path_controller.h"
#include "minigames/action/rescue/player.h"
#include "minigames/action/rescue/pools.h"
#include "minigames/action/rescue/rescue_hud.h"
#include "minigames/action/rescue/rescue_level_manager.h"
#include "minigames/action/rescue/weapons.h"

// Who hears whom in the rescue shooter. The rules name their events and handlers; this is the one place that
// joins them, for the scene and for the tests that build a level without its looks.
namespace kestrow::Rescue {

/// The parts of one level, made and placed by whoever builds it.
struct RescueParts {
  RescueLevelManager* level = nullptr;
  PathController* path = nullptr;
  RescueBotPool* botPool = nullptr;
  BulletPool* bullets = nullptr;
  EquipmentPool* armour = nullptr;
  VfxPool* effects = nullptr;
  WorldTextPool* texts = nullptr;
  ArsenalController* arsenal = nullptr;
  ArmHandler* arms = nullptr;
  RescuePlayer* player = nullptr;
  RayManager* ray = nullptr;
  RescueSkinController* skin = nullptr;
  PlayerVitality* vitality = nullptr;
  PlayerRotator* rotator = nullptr;
  RescueInputManager* input = nullptr;
  RescueUpdate* update = nullptr;
  RescueCameraController* camera = nullptr;
  RescueUIManager* hud = nullptr;
  RescueTutorial* tutorial = nullptr;  ///< Only on the practice stand.
};

/// The level's own connections, in the order that each event needs. Call it once the paths' points exist.
void WireLevel(const RescueParts& parts);

/// One pooled bot's connections among its own parts and to the level's. Each death reaches the path once.
void WireBot(const RescueParts& parts, RescueEnemyBot& bot);

}  // namespace kestrow::Rescue
