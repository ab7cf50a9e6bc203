#pragma once

#include <string>

#include "platform/calls/param.h"
#include "services/analytics/daily_reward.h"

namespace kestrow {

enum class AdTypeParam { Rewarded, Interstitial, Banner };

struct LevelEvent {
  bool isStart = false;
  int levelNumber = 0;  ///< From 0.
  std::string levelType;
  std::string levelId;
  std::string userRank;
  std::string result;  ///< A start has none, whatever is passed.
  std::string gameMode;
  int levelTime = 0;  ///< Seconds.
};

struct OperationLevelEvent {
  bool isStart = false;
  int levelIndex = 0;
  std::string levelName;
  std::string levelId;
  bool isSeatJam = false;
  std::string result;
  int levelTime = 0;
};

/// The analytics facade. Until `InitSDK` it drops every event and property without a trace; the copies of
/// four events that go to the second sink wait only for `FirebaseManager::initialized`.
///
/// Where an event takes one of a fixed set of texts, callers use event_catalogue.h, which has them typed.
class AmplitudeManager {
 public:
  static void InitSDK(const std::string& key);
  /// Works before initialisation too.
  static std::string GetOrCreateAccountId();
  /// Records the day as it tests, so only the day's first call is true. Compares only the day of the month.
  static bool isFirstSessionOfDay();
  static void OnEndSession();

  static void SendAmplitudeEvent(const std::string& name, const Params& params);
  static void SendBoostrapEvent(int stepNumber, const std::string& stepName, float seconds);
  static void SendLevelEvent(const LevelEvent& level);
  /// For the side games.
  static void SendOperationLevelEvent(const OperationLevelEvent& level);
  static void SendResourceChangeEvent(const std::string& resource, int change, int balance,
                                      const std::string& context);
  static void SendFTUEEvent(int tutorialNumber, const std::string& tutorialName, int stepNumber,
                            const std::string& stepName, bool isLastStep);
  static void SendDailyRewardEvent(bool claimed, DailyReward::RewardType type);
  static void DailyLoginEvents(const std::string& rewardType, int amount, const std::string& source);
  static void DailyQuestEvents(const std::string& rewardType, int amount, const std::string& source);
  static void RaceEvents(const std::string& rewardType, int amount, const std::string& ranking);
  static void RankUpEvent(const std::string& rankName);
  static void AvatarChangeEvents(int avatar, int frame);
  /// The four selected items. Updates the inventory properties as well.
  static void InventoryChangeEvents(int character, int dog, int car, int gun);
  static void CharacterSelectionEvent(const std::string& gender, const std::string& skin);
  static void SendNotifOpenEvent(const std::string& notificationId);

  /// Sends nothing: every later event of an ad of this kind carries the context. Works before initialisation.
  static void LogAdEvent(const std::string& context, const ParamValue& reward, AdTypeParam kind);
  static void SendAdShowEvent(const std::string& provider, const std::string& adUnitId, AdTypeParam kind);
  static void SendAdClickRCompleteEvent(bool isClick, const std::string& provider, float revenue,
                                        const std::string& adUnitId, AdTypeParam kind);
  static void SendAdFailedEvent(const std::string& provider, int reason, AdTypeParam kind);

  static void SetUserProperty(const std::string& name, const ParamValue& value);
  static void SendAppslyerProperties(const std::string& name, const std::string& value);
  static void SendRemoteGroupEvent(const std::string& group);
  static void SetLevelPropertySwat(int index);  ///< The seat jam.
  static void SetLevelPropertyBomb(int index);  ///< The plane jam.
  static void SetLevelPropertyCity(int index);
  static void UpdateInventoryDatas();
};

}  // namespace kestrow
