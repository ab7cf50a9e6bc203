#pragma once

#include <string>
#include <vector>

#include "progression/inventory/weapon_data.h"

// The authored records of the rescue shooter, read from assets/levels/rescue.json, and the small enumerations
// and records that its parts share. The weapons are the inventory's (`Weapons()`).
namespace kestrow::Rescue {

enum class BotState { Patrol, Combat, Death };
enum class ArmorType { none, helmet, chestArmor };
/// The impact effect of a surface.
enum class BulletMuzzleType { wood, stone, metal, blood };
enum class HitType { normalHit, headShotHit };

/// A local pose authored on a bot, for armour and weapons. Euler degrees.
struct TransformData {
  Vec3 position, rotation, scale{1};
};

/// One hit, as the damage text shows it. Each hit zone owns one and rewrites it at every hit.
struct WorldTextData {
  Vec3 startPos;  ///< On the screen, where the text appears.
  int Damage = 0;
  bool isHeadShot = false;
  bool isKilledEntity = false;  ///< This hit killed the target.
};

struct HumanoidData {
  int maxHealth = 100;
};

struct RescueBotData : HumanoidData {
  float reloadDuration = 2;  ///< Seconds crouched.
  float fireRate = 1;        ///< Seconds between two shots.
  /// Of one hit on the player. A standing player takes a sixth of it, so below 6 it never hurts one.
  int attackDamage = 10;
  float succesfulFireChange = 1;  ///< That a shot hits, 0 to 1.
};

/// The player's; the health itself is the selected character's.
struct RescueSkinData : HumanoidData {};

struct ArmorData {
  ArmorType armorType = ArmorType::none;
  int armorAmount = 0;  ///< Damage that the piece takes before it breaks.
};

/// One bot of a level: where it stands, what it carries and when it comes.
struct BotProfileScriptable {
  int BotId = 0;               ///< Its kind: the index of the pool it is drawn from.
  int pathID = 1;              ///< The point whose wave it belongs to.
  bool willComeLater = false;  ///< A reinforcement, sent in as bots of its point die.
  bool isIdleWaiting = false;  ///< Stands instead of walking between its patrol points.
  RescueBotData BotData;
  WeaponData weaponData;  ///< A pistol or a rifle: a bot has no hold for the others.
  ArmorType armorType = ArmorType::none;
  BotState startState = BotState::Patrol;
  Vec3 startingPosition, startingRotation, toRunPosition, patrolPoint1, patrolPoint2;
};

struct LevelData {
  int levelID = 0;                                ///< The path it plays.
  std::vector<BotProfileScriptable> botProfiles;  ///< Their count is the total that the HUD shows.
};

/// One point of a path, as authored; the path holds its waves and events at run time.
struct PathPointRecord {
  bool hasCover = false;
  float movementDuration = 5;  ///< Seconds of the move to it.
  float WaitDuration = 0.5f;   ///< Between ordering the move and its start.
  Vec3 pointPosition, lookRotation;
};

/// A practice target of the tutorial.
struct DummyRecord {
  Vec3 position;
  float turn = 0;  ///< Degrees about y.
  int health = 100;
};

struct RescueRecords {
  std::vector<LevelData> levels;  ///< In mission order; level i plays in environment i.
  std::vector<std::vector<PathPointRecord>> paths;
  std::vector<ArmorData> armors;  ///< One of each worn type.
  std::vector<DummyRecord> dummies;
  std::vector<PathPointRecord> tutorialPath;  ///< To the practice stand.
  int offeredWeapon = 32;                     ///< The id that the pre-start offer shows.

  const ArmorData& Armor(ArmorType type) const;
  /// Of each kind, the most that one level places: what its pool must hold, since a body stays for 2 s and
  /// a level's placements are few.
  std::vector<int> BotsOfEachKind() const;
  /// Of each basic weapon id, the most that bots of one level carry.
  int MostCarrying(int weaponID) const;
};

/// Where the player stands at point `point` of `path`: a unit past the first point, on the way in, as the
/// entry leaves the rig there, and on each later point itself.
Vec3 StandingPosition(const std::vector<PathPointRecord>& path, int point);

/// Refuses what the rules take for granted: a path for each level, a fighting point with a starting bot
/// wherever a reinforcement waits, bots with pistols or rifles only.
RescueRecords LoadRescueRecords();

/// The weapon of an id, or the first for one that no weapon has: a stored value never indexes the list.
const WeaponData& WeaponOfID(int weaponID);
/// Where that weapon stands in the gun tab's order, which the art's guns follow.
int WeaponIndexOf(int weaponID);

}  // namespace kestrow::Rescue
