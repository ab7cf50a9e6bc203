#pragma once

#include <vector>

#include "core/util/sound/which_sound.h"
#include "engine/scene/node.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "shell/flow/level.h"

namespace kestrow {
class SpriteRenderer;
}

namespace kestrow::CopPatrol {

class CamController;
class CharController;
class PatrolRules;
class RandomizedRunRoadManager;
class StreetCop_LevelManager;
class StreetCop_UIManager;

/// Under the street, where markers wait until they are needed.
inline const Vec3 kParked{0, -5, 0};

/// The street patrol's root, for the street's people or, as its rules say, for a row of parked cars. Only the
/// variant that is played is built, and a restart builds it afresh.
class StreetCop_GameManager final : public Component,
                                    public ILevel,
                                    public IFootChase,
                                    public IPatrolListener {
 public:
  /// What the scene gives the root once, as it makes it.
  struct Settings {
    Handle<PatrolRules> rules;  ///< On this node, for every variant; it knows the mode. Required.
    /// Each builds a variant on a node that gets a StreetCop_LevelManager, and wires its `Variant`.
    std::vector<NodeTemplate> streetCop_LevelManagers;
    float yPos = 4.7f;  ///< Of the tutorial arrow above a suspect's feet, in the town's units.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// The played variant's parts, which its build gathers as it makes them and gives once, afresh at each
  /// restart; they end with the variant. All required but where said.
  struct Variant {
    Handle<StreetCop_UIManager> streetCop_UIManager;
    Handle<CharController> charControllerRef;
    Handle<CamController> camController;
    Handle<RandomizedRunRoadManager> randomizedRunRoadManager;  ///< Empty where nobody runs.
    Handle<SpriteRenderer> vidIcon;                             ///< The badge over a video's suspect.
    Handle<Node> tutorialArrowHolder;  ///< Over the next suspect, on the first patrol.
  };

  /// By the variant's build, once it has made the parts and before anything that plays with them.
  void TakeVariant(Variant parts) { variant_ = std::move(parts); }
  /// The variant now played, for its staging; the last one's, whose handles are empty, while a restart
  /// builds the next.
  const Variant& CurrentVariant() const { return variant_; }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  void OnLevelContinue() override;

  bool HasStarted() const { return static_cast<bool>(levelManager_); }
  /// Builds the variant that the saved counter now picks, afresh.
  void Restart();
  StreetCop_LevelManager& GetCurrentLevelManager() const { return *levelManager_; }

 private:
  void OnFound(NpcControllerBase& npc) override;
  void OnChaseContinued() override;
  void OnLeapt(bool catches) override;

  /// Over the next suspect in the order of the road, on the first patrol only.
  void SendTutorialArrowToNext();
  void ParkVideoBadge();
  void ResetVariant();

  Variant variant_;
  Handle<StreetCop_LevelManager> levelManager_;
  WhichSound loopSound_ = WhichSound::Chase1;
  int tutorialID_ = 0;
};

}  // namespace kestrow::CopPatrol
