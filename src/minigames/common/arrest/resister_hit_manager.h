#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow {

class IArrestHost;

/// How a fight lost in a level without a host ends: the fail panel a second later, as a main level's, under
/// an injured officer's headline, and no counter moves.
inline constexpr LevelTable kLostFightTable{
    .loss = {.panel = Panel::Fail, .delay = 1, .isMainLevel = true, .headline = FailNewsTitle::Injury}};

/// The suspect's side of a fight: a knife swing at a fixed period, the hits that it lands and the fight that
/// five of them lose. The swing's clip calls `Hit` when the blade reaches the camera.
///
/// Its timer counts drawn frames, not seconds: each adds one physics step (0.02), so a period of 3 is 150
/// frames at 60 a second. One per level, which every fight of the level shares: the tools call `Init`.
class ResisterHitManager final : public Component {
 public:
  /// What the scene gives the fight once, before its first `Init`; none of it changes as the level runs.
  struct Settings {
    /// The red flash of each hit; its clip hides it again at its end. Left out, no flash shows.
    Handle<Node> hitRedPanel;
    /// Hears that the fight is lost; without one, the fight ends the level as `kLostFightTable` says, so that
    /// the player is never left without a panel.
    Handle<IArrestHost> host;
    float onCounterHitTotalTime = 3;  ///< In timer units, between swings; more than the first swing's 2.5.
    int totalHitCount = 5;            ///< Hits that lose the fight, 1 or more: the tally's hearts.
  };

  /// Once, before the first `Init`.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// A fresh fight against this suspect; `onLose` and `onHitted` are the tool's.
  void Init(Animator& manAnimator, std::function<void()> onLose, std::function<void()> onHitted);
  /// The knife reaches the player. A hit while the timer is paused counts but cannot lose.
  void Hit();

  /// While a blow or a spray keeps the suspect busy; the timer keeps its time.
  void PauseCounter();
  /// The next swing comes a whole period later.
  void ResumeCounter();
  void StopCounter();

  bool IsReady() const { return isReady_; }
  int HitCount() const { return hitCount_; }
  float Elapsed() const { return elapsed_; }

 private:
  void OnUpdate() override;
  void OnHide() override;

  LevelSkeleton hostless_{kLostFightTable};
  Handle<Animator> manAnimator_;
  std::function<void()> onLose_, onHitted_;
  float elapsed_ = 0;
  int hitCount_ = 0;
  bool isReady_ = false;
};

}  // namespace kestrow
