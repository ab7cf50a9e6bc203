#pragma once

#include "core/events/singleton.h"
#include "progression/ranks/ceremony/rank_model.h"
#include "services/game_links.h"
#include "shell/needs/ranks.h"

namespace kestrow {

class Animator;
class Group;
class Label;
class ParticleEffect;
class ParticleEmitter;
class Rank3DHelper;
class RankManager;
struct RewardedResponse;

/// The promotion ceremony: the insignia flies onto the officer, and an ad is offered for gold. Its node is
/// hidden and shown with the home screen.
class RankUpManager final : public Singleton<RankUpManager>, public IRankUp, public IPromotion {
 public:
  static constexpr int kRewardGold = 1000;

  float waitStartRot = 0.5f;  ///< Seconds before the flight.
  float rankMoveTime = 0.6f;
  Ease easeType = Ease::InCubic;

  Handle<RankManager> rankManager;
  Handle<Node> policeStation;                     ///< The set, with the officer and a camera of its own.
  std::vector<Handle<Node>> stationCloseObjects;  ///< The world whose place it takes.
  std::vector<Handle<Node>> closeObjects;         ///< The menus: hidden too, and shown again afterwards.
  Handle<Node> homepage;                          ///< One of those, which others may show meanwhile.
  Handle<Animator> police;                        ///< "RankUp", "RankUpEnd", and "Rand0" to "Rand4".
  Handle<Rank3DHelper> rankTarget;
  std::vector<RankModel> rankModels;  ///< By rank.
  Handle<ParticleEmitter> armParticle;
  std::vector<Handle<ParticleEffect>> confetties;

  Handle<Node> canvas, rewardButton;
  Handle<Group> continueButton;
  Handle<Label> rankName;
  Handle<Animator> levelUpAnim;

  Event<> started, landed, celebrated, closed;
  bool isRankUped = false;  ///< In this run.

  void RankUp() override;
  /// Leaves the home queue to the caller, and the menus hidden until the home screen is back.
  void StopRankup() override;
  bool IsRankUped() const override { return isRankUped; }

  void OnGetRewardButtonClicked();
  void OnContinueButtonClicked();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void RankUpManagerInit();
  void OnOpenPlayRankUpClose() { Resetting(false); }

  Routine StartRankUp();
  void TakeTheScreen();
  void PresentOfficer();
  void RankModelMovementPart(int rank);
  void Celebrate();
  void DisarmContinueButton();

  void OnAdAnswered(const RewardedResponse& response);
  void PayReward();
  void CloseRankUp();
  void Resetting(bool isContinue);
  void ResetModels();
  void ShowStation(bool shown);
  void ShowMenus(bool shown);

  RoutineHandle ceremony_;
  bool menusHidden_ = false;
};

}  // namespace kestrow
