#pragma once

#include <utility>

#include "engine/base/event.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/chase/swiper_dir.h"

namespace kestrow {
class Animator;
}

namespace kestrow::CopPatrol {

class DodgeItemController;
class PatrolRules;
class StreetCop_UIManager;

inline constexpr float kRunSpeed = 10;
/// In which officer and runner come to rest before the chase offer.
inline constexpr float kWindDownSeconds = 0.75f;

/// "Catcher": takes the officer or a runner past the obstacles. A runner never fails. The officer must have
/// swiped the right way, and in the first chase ever the world waits for him to do so. The officer's
/// failed dodges go to the rules.
class CharCatherController final : public Component, public ContactListener {
 public:
  /// What the scene gives the officer's catcher, or a runner's, as it adds it; none of it changes as the
  /// level runs.
  struct Settings {
    Handle<PatrolRules> rules;  ///< Only the officer's, who must have it.
    Handle<StreetCop_UIManager>
        ui;  ///< Only the officer's, who must have it: for the hint of the first chase.
    Handle<Animator> charAnimator;  ///< The body that runs and dodges; required.
    bool isPolice = false;          ///< The officer's, whose dodges follow the player's swipes.
  };

  explicit CharCatherController(Settings given) : settings(std::move(given)) {}
  Settings settings;

  Event<> dodged;
  Event<DodgeItemController&> crashed;  ///< Counted or not.

  void OnCharCatcherINIT();
  void OnCharCatcherStart();
  /// Outside the tutorial, further swipes are ignored for `runFor` seconds.
  void SetPoliceSwipe(SwiperDir dir, float runFor);
  void SetJump();

  bool IsTutorialActive() const { return isTutorialActive_; }

 private:
  void OnTriggerEnter(Collider& other) override;

  void AskForSwipe(DodgeItemController& obstacle);
  void AnswerTutorial(SwiperDir dir);
  void SetPoliceAnim(SwiperDir dir, float runFor);
  void CheckAnim(DodgeItemController& obstacle);
  void Dodge(SwiperDir dir);
  void Stumble(DodgeItemController& obstacle);

  Handle<DodgeItemController> awaitedObstacle_;  ///< In the tutorial.
  SwiperDir lastSlottedDir_ = SwiperDir::down;   ///< Kept from one obstacle to the next.
  RoutineHandle onAnimRoutine_;                  ///< Swipes are locked while it runs.
  bool isTutorialActive_ = false;
  bool finishedRun_ = false;
};

}  // namespace kestrow::CopPatrol
