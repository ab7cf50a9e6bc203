#pragma once

#include <map>
#include <optional>

#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "minigames/action/rescue/rescue_bot.h"
#include "minigames/common/pool.h"

namespace kestrow {
class Label;
class ParticleEmitter;
}  // namespace kestrow

// Nothing is made during play: bullets, armour, bots, effects and damage texts are made as the scene starts
// and used again. Bullets, armour and texts grow by one when they run dry; bots and effects never do.
namespace kestrow::Rescue {

class BotArmorHolder;
class RescueWeaponHolder;

/// Where a bullet struck, and what it struck.
using ImpactEvent = Event<Vec3, Vec3, BulletMuzzleType>;

/// One shot: a ray cast as it leaves the muzzle, and a short flight to what it found.
class BulletProjectile final : public Component {
 public:
  float speed = 12;  ///< Flights a second, however far.
  Handle<Node> aimTransform;

  void Open(const RescueWeaponHolder& weapon);
  void Close() { GetNode().SetActive(false); }

 private:
  friend class BulletPool;
  void CastRay();
  void OnHit(Vec3 point, Vec3 normal, Handle<Node> target);
  void AutoClosing();
  void Return();

  int damage_ = 0;
  const ImpactEvent* impact_ = nullptr;
  std::function<void(BulletProjectile&)> OnReturnToPool_;
  RoutineHandle autoClose_;
  Tween flight_;
  bool returned_ = true;
};

class BulletPool final : public Component {
 public:
  /// What the scene gives the bullets' pool once it has made the aim point, which it owns; none of it changes
  /// as the level runs.
  struct Settings {
    Handle<Node> aimTransform;  ///< Where the player's shots go; given to each bullet as it is made.
    int poolSize = 20;          ///< Made before the first frame; the pool grows by one when it runs dry.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  ImpactEvent impact;

  void GetBulletFromPool(RescueWeaponHolder& weapon);
  void ReturnBulletToPool(BulletProjectile& bullet);
  int Idle() const { return bulletPool_.Idle(); }

 private:
  void OnCreate() override;
  BulletProjectile& CreateBullet();
  void Shoot(const RescueWeaponHolder& weapon, Vec3 direction);

  Pool<BulletProjectile> bulletPool_;
};

/// Helmets and vests of one type, as the scene gives them.
struct ArmorPoolData {
  /// Makes one piece under `parent`; left out, the type is never worn.
  std::function<BotArmorHolder&(Node& parent)> armorTemplate;
  int poolSize = 10;  ///< Made before the first frame; the pool grows by one when it runs dry.
  /// Where the pieces are made, and wait while idle; left out, under the pool's own node.
  Handle<Node> instantiateTransform;
};

class EquipmentPool final : public Component {
 public:
  /// What the scene gives the armour's pool, once, before the first frame; none of it changes as the level
  /// runs.
  struct Settings {
    ArmorPoolData helmetEquiptmentPool, chestEquiptmentPool;
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  BotArmorHolder* GetArmorFromPool(Node& parent, ArmorType type, const TransformData& pose);
  void ReturnEquipmentToPool(BotArmorHolder& piece);
  int Idle(ArmorType type) const;

 private:
  /// A type's pieces as given, and its idle ones.
  struct Kind {
    const ArmorPoolData& data;
    Pool<BotArmorHolder>& armorPool;
  };

  void OnCreate() override;
  BotArmorHolder& CreatePiece(const ArmorPoolData& data);
  Node& ParentOf(const ArmorPoolData& data) {
    return data.instantiateTransform ? *data.instantiateTransform : GetNode();
  }
  /// None for a type that is no armour.
  std::optional<Kind> PoolOf(ArmorType type);

  Pool<BotArmorHolder> helmetArmorPool_, chestArmorPool_;
};

/// The bots of one kind, which the scene has made.
struct BotPoolData {
  std::string name;
  std::vector<Handle<RescueEnemyBot>> bots;
};

/// Places the bots of a level. A bot is back in the queue as it dies, but its body lies for 2 s, so each kind
/// holds as many as one level places (`RescueRecords::BotsOfEachKind`).
class RescueBotPool final : public Component {
 public:
  /// What the scene gives the bots' pool, once, when it has made every bot, which it owns.
  struct Settings {
    std::vector<BotPoolData> botPool;  ///< By kind: a profile's `BotId`.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Null, with an error in the log, when the kind has no idle bot.
  RescueEnemyBot* GetBotFromPool(const BotProfileScriptable& profile);
  void ReturnBotToPool(RescueEnemyBot& bot);
  /// Recalls every placed bot, the last placed first.
  void OnReset();
  void WeaponFired();
  const std::vector<Handle<RescueEnemyBot>>& activeBots() const { return activeBots_; }

 private:
  void OnCreate() override;
  /// None for a kind that the settings do not have.
  Pool<RescueEnemyBot>* IdleOf(int kind);

  std::vector<Pool<RescueEnemyBot>> botPool_;  ///< The idle bots, by kind.
  std::vector<Handle<RescueEnemyBot>> activeBots_;
};

/// The effects of one surface, as the scene gives them.
struct ParticlePoolData {
  /// Makes one effect under `parent`; left out, the surface shows none.
  std::function<ParticleEmitter&(Node& parent)> particleTemplate;
  int poolSize = 10;  ///< Made before the first frame, never more.
};

/// The impacts, each surface's played in turn: the oldest starts again when all are busy.
class VfxPool final : public Component {
 public:
  /// What the scene gives the effects' pool, once, before the first frame.
  struct Settings {
    ParticlePoolData metalPool, stonePool, woodPool, bloodPool;
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void PlayParticle(Vec3 position, Vec3 normal, BulletMuzzleType type);

 private:
  /// A surface's effects, all of them, and the next to play.
  struct Played {
    std::vector<Handle<ParticleEmitter>> particlePool;
    int currentParticle = 0;
  };

  void OnCreate() override;
  Played& PlayedOf(BulletMuzzleType type);

  Played metal_, stone_, wood_, blood_;
};

/// A number that rises from where a bot was hit.
class WorldDamageText final : public Component {
 public:
  static constexpr Color kHeadShot{1, 0, 0, 1};
  static constexpr Color kBody{1, 0.9215686f, 0.0156863f, 1};

  Handle<Label> damageText;

  void OpenText(const WorldTextData& textData);

 private:
  friend class WorldTextPool;
  std::function<void(WorldDamageText&)> returnToPoolEvent_;
  Tween rise_, pop_;
};

class WorldTextPool final : public Component {
 public:
  /// What the scene gives the damage texts' pool once it has made the canvas that they rise on, which it
  /// owns; none of it changes as the level runs.
  struct Settings {
    /// Makes one text under `parent`; left out, the pool makes none and shows no numbers.
    std::function<WorldDamageText&(Node& parent)> textTemplate;
    /// Where the texts are made, a canvas over the level; left out, under the pool's own node.
    Handle<Node> instantiateParent;
    int poolSize = 20;  ///< Made before the first frame; the pool grows by one when it runs dry.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<> ShowHeadShotKill;

  /// Shows the hit's number. With a shotgun the pellets' numbers come up one after another, up to 0.4 s
  /// late, and a late one reads `textData` as it then stands: the record must live that long, as each hit
  /// zone's own does (a zone rewrites it at every hit, so the pellets of one shot share it).
  void GetTextFromPool(const WorldTextData& textData);
  void SetSelectedWeaponType(WeaponType type) { weaponType_ = type; }
  /// The kind that the level's gun sets at its start: only a shotgun's numbers come up one after another.
  WeaponType weaponType() const { return weaponType_; }
  void ReturnTextToPool(WorldDamageText& text);

 private:
  void OnCreate() override;
  WorldDamageText& CreateText();
  void ShowText(WorldTextData textData);

  Pool<WorldDamageText> textPool_;
  WeaponType weaponType_ = WeaponType::pistol;
  float appearDuration_ = 0;
};

}  // namespace kestrow::Rescue
