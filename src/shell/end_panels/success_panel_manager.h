#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace kestrow {

namespace kit {
class CountingNumber;
}
class DunsoMultiplyManager;
class MainPageManager;
struct RewardedResponse;

/// Ends a won level: works out its rewards, and pays them once, plain (Next) or multiplied (the video). A
/// player who leaves the game once the level is passed (the panel open, or still to come after its delay or
/// an interstitial) is paid what Next would pay, and later only the rest.
class SuccessPanelManager : public Component {
 public:
  /// Badges ("rozet") are shown and multiplied like the rest, but nothing keeps them.
  enum Reward { kGold, kXp, kDiamonds, kBadges, kRewardCount };

  struct RewardView {
    Handle<kit::CountingNumber> amountTxt;
    Handle<Node> lessSection;  ///< Shown when less than the full amount was earned.
    Handle<Label> lessTxt;
    Handle<Label> multiplyTxt;  ///< What the video would pay.
    Color successColor;
  };

  Handle<Node> buttonContent;
  std::array<RewardView, kRewardCount> rewards;
  Color failColor;
  Handle<Label> videoBtnTxt;
  int multiplyFactor = 2;  ///< On the video button until the arrow has moved.
  Handle<DunsoMultiplyManager> multiplyManager;
  Handle<MainPageManager> mainPage;

  Handle<Node> leagueSlot;  ///< Where the `ILeagueTable` builds itself: about 720 by 600 units.

  /// The panel's mood follows the share: below `kCheeringShare` the officer is glum, no confetti flies and
  /// the heading does not call it a case closed; with nothing earned there is nothing for the video to
  /// multiply, so it is not offered, and Next comes up into its place.
  static constexpr float kCheeringShare = 0.5f;
  Handle<Node> cheering, glum, confetti, videoOffer, cheeringHeading, glumHeading;
  float nextRisesBy = 0;  ///< Into the room of the video and its gauge, when they are not shown.

  Event<> shown;

  /// Makes the rewards of a won level owed, from the moment it is passed: call it in the transaction that
  /// moves the player on, so that a failed commit forgets them too. `successPercentage` is 1 for a full
  /// win. It is never clamped: some levels pay more.
  void Owe(float successPercentage);
  /// Shows what `Owe` made due; `successPercentage` is the same.
  void Show(float successPercentage, bool isMainLevel);
  void OnLeaderboardComplete() { OfferButtons(true); }
  void OnNextButonClick();
  void OnVideoButonClick();
  void HideSuccessScreen();
  void SetMultiplyValues(int multiplyer);
  /// Pays what Next would pay, if a passed level's reward is still owed: for a player who leaves the game,
  /// which the hub tells it of, since the panel is hidden until its delay and interstitial are over.
  void PayOwed();
  /// The same for a game that quits, which reports the payment too, since the panel that would is gone.
  void PayOwedOnQuit();
  /// As the game starts: pays what Next would have paid for a level passed in a game that was killed
  /// before its panel paid, as the save holds it from the level's passing, and reports it.
  void PayWhatAKilledGameOwed();
  /// Lets the login calendar send its prize by the home page's flyers.
  void DailyAttendanceUFO(bool isGold, int amount);

 private:
  void ShowAmount(Reward reward, int base, float successPercentage);
  void SetMood(bool cheers, bool earnedAnything);
  void PlayLeague(float successPercentage);
  void OfferButtons(bool offered);
  void OnVideoAnswered(const RewardedResponse& response);
  void OnNextAnswered();
  void PayNextsReward();
  /// Pays what is due and has not been paid yet.
  void Pay(int multiplier, bool doubleXp);
  void OnTransitionMidpoint();
  /// Reports once what this level's panel paid.
  void ReportPaid();

  std::array<int, kRewardCount> amounts_{};  ///< Earned, before any multiplier.
  std::array<int, kRewardCount> paid_{};
  bool isUnpaid_ = false;
  bool isReported_ = true;
  int dailyActionMultiplier_ = 1;
  bool canDown_ = false;
  bool isMainLevel_ = false;
  std::optional<float> buttonsY_;  ///< Where the buttons stand as built.
};

}  // namespace kestrow
