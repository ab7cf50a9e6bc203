#pragma once

#include <string>
#include <vector>

#include "core/events/singleton.h"
#include "engine/tween/tween.h"

namespace kestrow {

class Image;
class Label;
class RectTransform;
class UFOItem;

/// The home page: the chosen officer, dog and car, the counters, Play, and the rewards that fly in after a
/// level. Its own node is always active, so that it can be asked while the page is hidden.
class MainPageManager final : public Singleton<MainPageManager> {
 public:
  Handle<Node> homePage;
  std::vector<Handle<Node>> cops, dogs, cars;  ///< By the inventory's indices.
  std::vector<Handle<Node>> objsToLevitate;    ///< The officer's platform first.
  std::vector<float> objToYs;

  Handle<Label> goldTxt, diamondTxt, xpTxt, ticketTxt;
  Handle<Label> goldStoreTxt, diamondStoreTxt;  ///< Optional copies on another page.
  Handle<Image> avatarImg, frameImg;
  Handle<Label> avatarBadgeTxt;
  Handle<Label> playButtonLvlTxt;
  std::vector<Handle<Node>> openAfterPlayButton;  ///< Hidden while rewards fly.
  Handle<Node> settingsPanel, crossPromoButton;
  Handle<Node> avatarPanel;  ///< The profile.
  Handle<RectTransform> bottomButtonRectTra, playButtonsRectTra;

  Handle<UFOItem> goldUFO, xpUFO, diamondUFO;  ///< A level's rewards.
  Handle<UFOItem> goldBarUFO, diamondBarUFO;   ///< A rank's gifts.
  bool sendRewards = false;                    ///< The level's flyers are due at the next showing.
  bool singleBar = false;                      ///< No diamond gift follows the gold one.

  int crossPromoShowLevel = 30;
  std::string crossPromoLink;

  /// Once for each return to the page.
  void OnShow();

  void RefreshGold();
  void RefreshDiamond();
  void RefreshXP();
  void RefreshTicket();
  void RefreshMoney();
  void SetPlayButtonLvlTxt();
  void ShowRankBadge();
  void SetCrossPromo();
  /// Leaves room for the banner unless ads are off.
  void OnSetBottomButtonSize();

  void EnableSceneButtons(bool value);
  bool HomeButtonsActive() const { return homeButtonsActive_; }

  void LevitatePlatforms();
  void KillPoliceTween();

  void OnPlayButtonClick();
  /// Starts the next level, without offering a race first.
  void OnPlayAction();
  void OnQuestButtonClick();
  void OnAvatarButtonClick();
  void OnSettingsButtonClick();
  void OnCrossPromoBtnClick();
  void Button_OnShowNotifButtonPressed();

  void OnGoldUFOEnd() { RefreshGold(); }
  void OnDiamondUFOEnd() { RefreshDiamond(); }
  void OnXPUFOEnd();
  void OnGoldBarUFOEnd();
  void OnDiamondBarUFOEnd();
  void OnDailyAttendanceRewardSending(bool isGold);

 private:
  void OnMainPageShow();
  void ShowSelection();
  void SendRewardsUfo();
  Routine FollowTheGold();

  bool homeButtonsActive_ = true;
  std::vector<Tween> objTwns_;
};

}  // namespace kestrow
