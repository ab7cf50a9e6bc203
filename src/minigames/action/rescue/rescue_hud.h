#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace kestrow {
class Label;
}

// The rescue shooter's HUD, as rules: what it shows of the kills, the ammunition, the reload and the player's
// health, and how a hit cracks the screen. Its looks are staging's (staging/rescue_hud).
namespace kestrow::Rescue {

class RescueWeaponHolder;

/// Centres a UI element on a point of the virtual screen, whatever its parent's space.
void PlaceOnScreen(Node& element, Vec3 screenPoint);

/// A red flash from the edges, and a crack that stays, a different one for each hit in turn.
class RescueDamageEffectController final : public Component {
 public:
  /// The overlays that the HUD makes and owns and gives once, before the first frame; none of them changes
  /// as the level runs. Left out, a part is not shown.
  struct Settings {
    std::vector<Handle<Node>> crackObjects;  ///< Lit one after another, a hit each, and round again.
    Handle<Animator> radAnimator;            ///< Plays "A_RadFadeOut".
    Handle<Node> radObject;                  ///< The red flash; left out, the animator's own node.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void ResetDamageEffects();
  void OnDamaged();

 private:
  Node* RadNode() const;

  int crackCounter = 0;
};

class RescueUIManager final : public Component {
 public:
  /// The HUD's parts, which the scene makes and owns and gives once, before the first frame. The three
  /// labels are required; a part left out of the rest is not shown.
  struct Settings {
    Handle<Label> ammoText, killedEnemyText, enemyTotalCountText;  ///< Rounds left, kills and "/" the total.
    Handle<Graphic> reloadImage;                                   ///< Fills from 0 to 1 over a reload.
    Handle<Graphic> playerHealth;  ///< Fills with the health left, and reddens as it goes.
    Handle<Node> deathIcon;        ///< The skull that pops at each kill.
    Handle<Animator> hsAnimator;   ///< The head-shot banner, "HsOpen".
    Handle<RescueDamageEffectController> damageEffectController;  ///< Shows each hit on the officer.
    Handle<Animator> crossHairAnimator;                           ///< Its bool "isOnEnemy".
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnReset();
  void SetEnemyCount(const std::string& total);
  void IncreaseKilledEnemyCount();
  void UpdatePlayerHealthUI(float fraction);
  void OnWeaponEquipt(RescueWeaponHolder& weapon);
  void UpdateAmmoText(int count, float percentage);
  void ReloadFillBarAnimation(float seconds);
  void OpenHeadShotUI();
  void GetHit();
  void OnAimCrossHairColorChange(bool onEnemy);

 private:
  Tween reloadTween, skullTween;
  int killedEnemyCount = 0;  ///< What `killedEnemyText` shows.
};

}  // namespace kestrow::Rescue
