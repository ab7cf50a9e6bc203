#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"
#include "minigames/action/rescue/rescue_records.h"
#include "minigames/action/rescue/rescue_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow {
class Camera;
class Image;
}  // namespace kestrow

// The root of the rescue shooter, the weapon offered before play, and the practice stand that the tutorial
// puts in place of the bots.
namespace kestrow::Rescue {

class ArsenalController;
class RescueBotPool;
class RescueSkinController;
class RescueUIManager;
class RescueWeaponHolder;
class WorldTextPool;

/// What the rescue's working parts give its root, as they are made (`AddRescueParts`), all of them its
/// collaborators, which it owns none of.
struct RescueLevelSettings {
  std::vector<LevelData>
      levels;  ///< The records' levels, one or more, picked in turn by the mission counter.
  /// What the HUD counts down to; the level's bots when not given (the tutorial gives its dummies).
  std::optional<int> enemyTotal;
  /// The practice stand: its win leaves the mission counter, which the levels and the seat puzzle share,
  /// where it stands. Counted as a win of its own single level, it would be clamped to that level's index,
  /// 0, and a player's progress in both games would be lost.
  bool practice = false;
  Handle<RescueBotPool> botPool;                ///< Every bot recalled as the level ends.
  Handle<WorldTextPool> textPool;               ///< Told the chosen gun's kind, and shows the hits.
  Handle<RescueUIManager> rescueUI;             ///< Told the total at each start.
  Handle<RescueSkinController> skinController;  ///< Told the chosen gun at each start.
  Handle<ArsenalController> arsenalController;  ///< Hands the officer the chosen gun.
  RescueSkinData currentSkinData;               ///< The officer's, handed on at each start.
};

/// What the scene's looks add to the root after the parts; a test of the rules leaves them out.
struct RescueLevelLooks {
  std::vector<Handle<Node>> EnvGO;  ///< One place for each level, by its index.
  Handle<Node> transitionGO;        ///< Over a won level, from 0.8 s after its end.
};

/// Picks the level by the mission counter, restarts every part of the scene through its events, and ends the
/// level through the kit. A restart (the offer's answer) may come while the first start still plays. The
/// parts give it its settings once they are all made, and the looks theirs after them:
///
///     level.Configure({.levels = records.levels, .botPool = *p.botPool, ...});
///     level.Dress({.EnvGO = AddPlaces(root, records)});
class RescueLevelManager final : public Component, public ILevel {
 public:
  void Configure(RescueLevelSettings given) { settings = std::move(given); }
  void Dress(RescueLevelLooks given) { looks = std::move(given); }
  RescueLevelSettings settings;
  RescueLevelLooks looks;

  Event<> OnReset;
  Event<> OnLevelStart;
  Event<const LevelData&> OnLevelStart_LevelData;
  Event<const RescueSkinData&> OnLevelStartHumanoidData;
  Event<> OnFirstAmmoFired;
  Event<> OnActivateSystems;
  Event<RescueWeaponHolder&> OnFP_EquipWeapon;
  /// With true for a win.
  Event<bool>& Completed() { return level_.ended; }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override { level_.Close(); }

  void ResetGame();
  void OpenEnvirements();
  void LevelStart();
  void ActivateSystems();
  void TransitionToFPSMode();
  void FirstAmmoFired() { OnFirstAmmoFired.Fire(); }
  void LevelCompleted(bool isSuccess);

  const LevelData& CurrentLevel() const { return settings.levels.at(levelIndex_); }
  int LevelIndex() const { return levelIndex_; }
  bool HasEnded() const { return level_.HasEnded(); }

 private:
  LevelSkeleton level_{kRescueTable};
  int levelIndex_ = 0;
  RoutineHandle transitionCor;
};

/// The weapon offered before play for an ad or a ticket. It grants nothing: the level is played with the
/// selected gun whatever the answer. The decline appears after 3 s.
class SwatGunPopup final : public Component {
 public:
  struct Weapon {
    WeaponData weaponData;
    Sprite sprite;
  };

  /// What the scene gives the offer once it has built the popup, which it owns; none of it changes as the
  /// level runs.
  struct Settings {
    Handle<RescueLevelManager> rescueLvManager;  ///< Started by either answer; left out, nothing starts.
    Weapon weapon;                               ///< The gun on offer, shown and measured.
    Handle<Image> weaponImg;                     ///< Shows `weapon.sprite`; may be left out.
    Handle<Node> noThanksBtnObj;                 ///< Required: the decline, hidden for its first 3 s.
    /// Required: the gun's damage, rate of fire, reload and magazine, each 0 to 1 of the inventory's maxima.
    Handle<Slider> damageSlider, firerateSlider, reloadSlider, magazineSlider;
  };

  /// Once, before the popup first shows.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OpenMiniGun();
  void OnNoThanksBtnClick();

 private:
  void OnEnable() override;
  void Answer();

  RoutineHandle _noThanksCor;
};

class RescueTutorial;

/// A practice target: it stands, takes hits (four times as hard on the head), and falls at 0.
class RescueDummy final : public Component {
 public:
  /// What the scene gives a target once it has built it on its post, with the stand, the HUD and the
  /// damage texts that it tells of its hits, which it owns none of; none of it changes as the level runs.
  struct Settings {
    int dummyStartHealth = 100;  ///< As it stands up again; above 0, and a head hit counts four times.
    Handle<Camera> cam;          ///< The player's eyes, where a hit's number rises; may be left out.
    Handle<RescueUIManager> uiController;  ///< Counts it down as a kill; may be left out.
    Handle<RescueTutorial> tutoManager;    ///< Told that it is down; may be left out.
    Handle<WorldTextPool> textPool;        ///< Shows a hit's number; may be left out.
    Handle<Node> pivot;  ///< Turned about x: 90 stands, 179 lies; left out, it neither stands nor falls.
  };

  /// Once, before the stand first starts.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void ResetDummy();
  void GetDamage(WorldTextData& textData);
  void DummyDeath();
  int Health() const { return dummyHealth; }

 private:
  int dummyHealth = 100;
  Tween fall;
};

/// Three targets to knock down before the real thing, with a word of how.
class RescueTutorial final : public Component {
 public:
  /// What the scene gives the stand once it has built its targets and its word of how, which it owns, and
  /// the root; none of it changes as the level runs.
  struct Settings {
    std::vector<Handle<RescueDummy>> dummies;  ///< Stood up again at each start; three to knock down.
    Handle<Node> canvasObject;                 ///< The instruction, 3 s after a start; may be left out.
    Handle<RescueLevelManager> lvManager;      ///< Won when the third is down; left out, no one is told.
  };

  /// Once, before the stand is first shown.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnLevelStart();
  void OnPuppetDown();
  void LevelCompleted();
  int DownPuppetCount() const { return downPuppetCount; }

 private:
  void OnEnable() override { OnLevelStart(); }
  int downPuppetCount = 0;
  RoutineHandle showCor;
};

}  // namespace kestrow::Rescue
