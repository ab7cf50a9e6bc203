#pragma once

#include <map>

#include "engine/animation/constraints.h"
#include "minigames/action/rescue/rescue_bot.h"

// What a bot does: it patrols until the player's first shot, then runs to its spot and fights until it dies.
// Bots go by tweens and timers in straight lines, not by any navigation.
namespace kestrow::Rescue {

class EquipmentController;
class RescueWeaponHolder;

class IState {
 public:
  virtual ~IState() = default;
  virtual BotState GetBotState() const = 0;
  virtual void StartState() = 0;
  virtual void EndState() = 0;
};

/// Holds the states of one bot, one of each kind, and the one in force.
class RescueBotBehaviour final : public Component {
 public:
  Handle<Node> parentTransform;  ///< The bot's root, which the states move.

  void AddState(IState& state) { botStates[state.GetBotState()] = &state; }
  /// A bot placed anew: it takes the profile, stands where it says and starts in its state. A state left
  /// running from its last life is ended first, so that no tween or timer of it carries on.
  void OnRestartSystem(const BotProfileScriptable& profile);
  void ChangeState(BotState state);
  void OnDeath() { ChangeState(BotState::Death); }
  /// At a recall: ends the state in force, whatever it is, and leaves the bot dead.
  void EndCurrentState();

  Animator& GetAnimator() const;
  const BotProfileScriptable& Profile() const { return *botProfile; }
  const RescueBotData& BotData() const { return botProfile->BotData; }
  BotState CurrentState() const { return currentState; }

 private:
  void OnCreate() override;

  std::map<BotState, IState*> botStates;
  const BotProfileScriptable* botProfile = nullptr;
  BotState currentState = BotState::Patrol;
  bool isRunning = false;  ///< A state has started and not ended.
};

class BotPatrol final : public Component, public IState {
 public:
  float patrolWalkingDuration = 4;  ///< Seconds of one leg.

  BotState GetBotState() const override { return BotState::Patrol; }
  void StartState() override;
  void EndState() override;
  /// Something has caught the bot's eye: it fights.
  void EnemyDetected();

 private:
  void OnCreate() override;
  void WalkTo(int leg);

  Handle<RescueBotBehaviour> botBehaviour;
  Vec3 patrolPoint1, patrolPoint2;
  Tween moveTween, turnTween;
};

class BotCombat final : public Component, public IState {
 public:
  /// What the scene gives a bot's fight once it has built the bot's body and aim, which the bot's node owns,
  /// and the player's rig; none of it changes as the level runs. The aims weigh nothing outside a fight.
  struct Settings {
    Handle<Node> indicator;                       ///< Shown when the bot hits the player; may be left out.
    std::vector<Handle<Rig>> rigs;                ///< One aim rig for each weapon type, by type - 1.
    std::vector<Handle<AimConstraint>> bodyAims;  ///< The chest's and the head's, turned to the player.
    Handle<AimConstraint> handAim;                ///< The arm's, which puts the muzzle on the player.
    Handle<Node> playerTransform;                 ///< Faced on arrival; left out, the bot faces ahead.
    Handle<EquipmentController> equipmentController;  ///< Required: lends the gun that it fires.
    float runningSpeed = 4;                           ///< To its spot, in units a second; above 0.
  };

  /// Once, before the bot is first placed.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<int> OnDamagePlayer;

  BotState GetBotState() const override { return BotState::Combat; }
  void StartState() override;
  /// Cancels the shots and the reload, and the run and the turn: a bot killed on its way neither slides on
  /// nor starts to fire.
  void EndState() override;

 private:
  void OnCreate() override;
  void Arrived();
  void StartFight();
  void WeaponFire();
  void WeaponReload();
  void SetAimWeights(float weight);

  Handle<RescueBotBehaviour> botBehaviour;
  RescueWeaponHolder* Weapon() const;
  Vec3 toPosition;
  Tween runTween, turnTween;
  RoutineHandle reFireCor, reloadCor;
  bool isDeath = true;
};

class BotDeath final : public Component, public IState {
 public:
  BotState GetBotState() const override { return BotState::Death; }
  void StartState() override {}
  void EndState() override {}

 private:
  void OnCreate() override;
};

}  // namespace kestrow::Rescue
