#pragma once

#include "core/persistence/quor_data.h"
#include "core/persistence/quor_data_array.h"
#include "core/persistence/quor_password.h"

/// The game's save: wrapper, name (which is the key in the store) and default. Misspelt names stay as they
/// are, and unused fields stay in, because saves hold them. The longer defaults are in schemas.cpp.
namespace kestrow::DataModel {

KESTROW_SCHEMA;

// Currencies, level rewards, ranks and inventory prices.
KESTROW_SAVED(QuorInt, GoldCount, 0);
KESTROW_SAVED(QuorInt, DiamondCount, 0);
KESTROW_SAVED(QuorLong, XP, 0);
KESTROW_SAVED(QuorInt, SuccessGoldReward, 150);
KESTROW_SAVED(QuorInt, SuccessDiamondReward, 1);
KESTROW_SAVED(QuorInt, SuccessXPReward, 10);
/// Gold, XP and diamonds that a passed level has earned and its panel has not paid yet, before any
/// multiplier: saved with the level's passing, so that a game killed on the panel pays them as it starts.
KESTROW_SAVED(QuorIntArray, OwedLevelReward, Zeros(3));
KESTROW_SAVED(QuorIntArray, RankXPs, {0, 40, 100, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000});
KESTROW_SAVED(QuorInt2DArray, InventoryAmounts, InventoryPrices());  ///< A price, or ads still to watch.

// Ad pacing, switches and counters. Gaps are in seconds.
KESTROW_SAVED(QuorInt, AdsStartsFrom, -1);
KESTROW_SAVED(QuorInt, AdsLevelStep, -1);  ///< -1 paces by time; else by a count of requests.
KESTROW_SAVED(QuorFloat, AdsTime, 30.0f);  ///< Overwritten with a section's gap before each use.
KESTROW_SAVED(QuorFloat, Section1AdsTime, 30.0f);
KESTROW_SAVED(QuorFloat, Section2AdsTime, 20.0f);
KESTROW_SAVED(QuorFloat, Section1LevelCount, 10.0f);
KESTROW_SAVED(QuorFloat, MissionAdsTime, 15.0f);
KESTROW_SAVED(QuorInt, InLevelAds, 0);
KESTROW_SAVED(QuorBool, IsAdActive, true);
KESTROW_SAVED(QuorBool, IsAdDeactiveActive, false);  ///< Ads are off for this app version.
KESTROW_SAVED(QuorInt, RateMeShowLevel, 1);
KESTROW_SAVED(QuorBool, IsRateMeShowed, false);
KESTROW_SAVED(QuorBool, IsAnzuOnly, false);        ///< Unused.
KESTROW_SAVED(QuorBool, IsAdvertyPriority, true);  ///< Unused.
KESTROW_SAVED(QuorBool, OnNextLevelButtonClickInterstitialAd, false);
KESTROW_SAVED(QuorInt, RVWatchedCount, 0);  ///< Paid impressions of every format, not only rewarded.
KESTROW_SAVED(QuorBool, IsUserRemoveAdConsent, false);
KESTROW_SAVED(QuorBool, IsSubscriptionAdsRemoveActive, false);
KESTROW_SAVED(QuorBool, IsSubscriptionDoubleAmount, false);
KESTROW_SAVED(QuorBool, IsVipSubscriptionActive, false);
KESTROW_SAVED(QuorIntArray, VipPremiumSkinItems, {3, 6, 8, 1, 3, 6, 3, 7, 11, 4, 8, 10});

// Lucky wheel, legal pages and timers. Dates are local unless they say otherwise.
KESTROW_SAVED(QuorInt, LuckySpinnerSpinCount, 0);
KESTROW_SAVED(QuorDateTime, LuckySpinnerLastSpinTime, DateTime());  ///< UTC.
KESTROW_SAVED(QuorInt, LuckySpinnerShowLevelIndex, 0);
KESTROW_SAVED(QuorFloat, LuckySpinnerCooldownHours, 24.0f);  ///< Unused.
KESTROW_SAVED(QuorString, RemoteTermOfUse, "https://kestrow.example/terms");
KESTROW_SAVED(QuorString, RemotePrivacyPolicy, "https://kestrow.example/privacy");
KESTROW_SAVED(QuorInt, RateboxAppearLevel, 6);                ///< Unused.
KESTROW_SAVED(QuorInt, RateboxLaterHourCount, 24);            ///< Unused.
KESTROW_SAVED(QuorDateTime, LastEnterTime2, Now());           ///< Unused.
KESTROW_SAVED(QuorDateTime, LigLastEnter2, Now());            ///< Start of the league period.
KESTROW_SAVED(QuorDateTime, LigChangeNameRange2, Now());      ///< When the league's bots were last renamed.
KESTROW_SAVED(QuorDateTime, QuestLastEnter2, DateTime());     ///< Unused.
KESTROW_SAVED(QuorDateTime, NotificationSended, DateTime());  ///< Unused.
KESTROW_SAVED(QuorDateTime, QuestDailyTimer, Now());
KESTROW_SAVED(QuorDateTime, QuestWeeklyTimer, Now());
KESTROW_SAVED(QuorBool, QuestIsInitialized, false);
KESTROW_SAVED(QuorDateTime, DailyActionTookTime, Now().AddDays(-1).AddSeconds(15));  ///< Unused.
KESTROW_SAVED(QuorInt, CurrentActionDayLevel, 0);                                    ///< Unused.
KESTROW_SAVED(QuorBool, IsDailyActionTaken, true);                                   ///< Unused.

// Settings, links and the cheat password.
KESTROW_SAVED(QuorBool, CheatPanel, false);  ///< True means disabled for this app version.
KESTROW_SAVED(QuorInt, Language, -1);        ///< -1 follows the phone's.
KESTROW_SAVED(QuorBool, IsVibrationOpen, true);
KESTROW_SAVED(QuorBool, IsSoundOpen, true);
KESTROW_SAVED(QuorBool, IAPRemoveAdsPack, false);
KESTROW_SAVED(QuorBool, IAPRemoveAds, false);
KESTROW_SAVED(QuorBool, DiscordLinkClicked, false);
KESTROW_SAVED(QuorBool, InstagramLinkClicked, false);
KESTROW_SAVED(QuorBool, TiktokLinkClicked, false);
KESTROW_SAVED(QuorInt, NotiTargetHour, 19);  ///< UTC.
KESTROW_SAVED(QuorInt, NotiCheckEveryHour, 24);
KESTROW_SAVED(QuorString, DiscordLink, "https://kestrow.example/discord");
KESTROW_SAVED(QuorString, InstagramLink, "https://kestrow.example/instagram");
KESTROW_SAVED(QuorString, TiktokLink, "https://kestrow.example/tiktok");
KESTROW_SAVED(QuorPassword, CheatPassword, build_settings::kCheatPasswordHash);

// Character, profile and selections.
KESTROW_SAVED(QuorBool, CharacterSelectionEnded, false);
KESTROW_SAVED(QuorInt, SelectedCharacter, 0);
KESTROW_SAVED(QuorInt, CharacterSelectionIndex, 0);
KESTROW_SAVED(QuorInt, SelectedCharacterColor, 0);
KESTROW_SAVED(QuorFloat, SelectedCharacterHealth, 100.0f);
KESTROW_SAVED(QuorInt, SelectedGun, 0);
KESTROW_SAVED(QuorInt, SelectedWeaponID, 1);
KESTROW_SAVED(QuorInt, SelectedCar, 0);
KESTROW_SAVED(QuorInt, SelectedDog, 0);
KESTROW_SAVED(QuorInt, AvatarIndex, 0);
KESTROW_SAVED(QuorInt, FrameIndex, 0);
KESTROW_SAVED(QuorInt, RankIndex, 0);
KESTROW_SAVED(QuorString, Nickname, "");
KESTROW_SAVED(QuorBool, IsCaptainShowedRoadMap, false);
KESTROW_SAVED(QuorBool, IsCaptainShowedCrimeboard, false);
KESTROW_SAVED(QuorBool, IsCaptainIslandFirstBuildOpened, true);
KESTROW_SAVED(QuorBool, IsCaptainShowedIsland, true);
KESTROW_SAVED(QuorBool, IsCaptainShowedIslandState, true);
KESTROW_SAVED(QuorBoolArray, IsCaptainShowedLevels, FlagsAt({2, 3, 5, 6}, 14));
KESTROW_SAVED(QuorBoolArray, VideoButtonFreeStates, FirstFlags(0, 9));
KESTROW_SAVED(QuorString, LevelTypeBubbleIndex, "");  ///< "3:True,4:False,"

// League, chases, main progress, boosts and tutorials.
KESTROW_SAVED(QuorInt, LigSiram, 0);  ///< The player's place in the league.
KESTROW_SAVED(QuorInt, WhichLig, 0);  ///< The league tier.
KESTROW_SAVED(QuorBool, IsLigCreated, false);
KESTROW_SAVED(QuorInt, ChaseLevelIndex, -1);        ///< -1 for none.
KESTROW_SAVED(QuorBool, HelicopterVIPLoad, false);  ///< Unused.
KESTROW_SAVED(QuorInt, CurrentLevel, 0);            ///< Main levels passed.
/// The most levels a save counts, as far as the cheat panel goes: what counts ahead of the level, as the
/// roadmap does, cannot overflow.
inline constexpr int kMostLevels = 1'000'000'000;
/// One more main level passed; at `kMostLevels` the level is played again, where counting on would leave a
/// save that the next start refuses.
inline void PassCurrentLevel() {
  if (CurrentLevel < kMostLevels) ++CurrentLevel;
}
KESTROW_SAVED(QuorInt, LuggageLevel, 0);
KESTROW_SAVED(QuorInt, CurrentCrimeLevel, 0);
KESTROW_SAVED(QuorInt, CurrentCaseLevel, 0);
KESTROW_SAVED(QuorInt, CurrentCaseUILevel, 0);
KESTROW_SAVED(QuorBool, CrimeBoardUnlocked, false);
KESTROW_SAVED(QuorBool, CrimeBoardFinished, false);  ///< Unused.
KESTROW_SAVED(QuorInt, WatchedDiamondRewarded, 0);   ///< Unused.
KESTROW_SAVED(QuorDateTime, LastLevelTime, DateTime());
KESTROW_SAVED(QuorInt, PlayTimeMinuteCounter, 0);
KESTROW_SAVED(QuorBool, DoubleExpPurchased, false);
KESTROW_SAVED(QuorBool, BoostFirstGateFired, false);
KESTROW_SAVED(QuorBool, BoostRvPhaseUnlocked, false);
KESTROW_SAVED(QuorDateTime, CoinBoostEndUtc, DateTime());
KESTROW_SAVED(QuorDateTime, ExpBoostEndUtc, DateTime());
KESTROW_SAVED(QuorBool, IsFirstPropertySet, false);
KESTROW_SAVED(QuorBool, IsAfterEndGameAdActive, false);
KESTROW_SAVED(QuorBool, ShowBannerAtBeggining, false);
KESTROW_SAVED(QuorBool, IsSandboxForAppsflyer, false);
KESTROW_SAVED(QuorBool, IsOperationTutorialPass, false);  ///< Unused.
KESTROW_SAVED(QuorBool, EnteredChaseLevel, false);
KESTROW_SAVED(QuorInt, ChaseCarIndex, 0);
KESTROW_SAVED(QuorBool, RoadMapTutorialShowed, false);
KESTROW_SAVED(QuorBool, BombTutorialShowed, false);
KESTROW_SAVED(QuorBool, ShooterTutorialShowed, false);
KESTROW_SAVED(QuorBool, RaceTutorialShowed, false);  ///< Unused.

// Each game's own counter, by which it picks its next variant.
KESTROW_SAVED(QuorInt, BorderCheckNumber, 0);
KESTROW_SAVED(QuorInt, SliderAvatarNumber, 0);  ///< Unused.
KESTROW_SAVED(QuorInt, QuestioningNumber, 0);   ///< Unused.
KESTROW_SAVED(QuorInt, XrayKabinNumber, 0);     ///< Body scanner.
KESTROW_SAVED(QuorInt, XrayBaggageLevelNumber, 0);
KESTROW_SAVED(QuorInt, DetectionDogLevelCounter, 0);
KESTROW_SAVED(QuorInt, HijackScenarioCounter, 0);
KESTROW_SAVED(QuorInt, ParkLevelCounter, 0);
KESTROW_SAVED(QuorInt, PassportCheckLevelNumber, 0);
KESTROW_SAVED(QuorInt, PullOverLevel, 0);
KESTROW_SAVED(QuorInt, PlayedBonusLevelCount, 0);    ///< Unused.
KESTROW_SAVED(QuorInt, AirportDizzyMeter, 0);        ///< Breath test.
KESTROW_SAVED(QuorInt, BorderCarShooting, 0);        ///< Unused.
KESTROW_SAVED(QuorInt, StreetCopLevelData, 0);       ///< Street patrol.
KESTROW_SAVED(QuorInt, CatchFieldInvader, 0);        ///< Unused.
KESTROW_SAVED(QuorInt, CatchImmigrantLevelData, 0);  ///< Unused.
KESTROW_SAVED(QuorInt, CarCopsLevelData, 0);         ///< Car search.
KESTROW_SAVED(QuorInt, CarTicketLevelData, 0);
KESTROW_SAVED(QuorInt, CarPlateSearchLevelData, 0);
KESTROW_SAVED(QuorBool, StreetCopTutorialData, false);
KESTROW_SAVED(QuorBool, IsGasPedalTutorialActive, true);

// Profile prices, ownership, rank gifts, quests and skip-it tickets.
KESTROW_SAVED(QuorIntArray, FrameCosts, {0, 50, 100, 150, 200, 250, 500, 500, 500, 1000, 1000});
KESTROW_SAVED(QuorIntArray, AvatarCosts, AvatarPrices());
KESTROW_SAVED(QuorBoolArray, CrimeBoardPayedCase, FirstFlags(0, 5));
KESTROW_SAVED(QuorBool2DArray, InventoryStates, FirstOfEachInventoryTab());
KESTROW_SAVED(QuorBoolArray, UnlockedAvatars, FirstFlags(30, kAvatarCount));
KESTROW_SAVED(QuorBoolArray, UnlockedFrames, FirstFlags(6, kFrameCount));
KESTROW_SAVED(QuorIntArray, OwnedGameItems, Zeros(9));  ///< By GameItemType.
KESTROW_SAVED(QuorBoolArray, RankGiftVerilenler,
              FirstFlags(1, kRankCount));               ///< By rank: its gift was given.
KESTROW_SAVED(QuorIntArray, QuestDatas, {-1, -1, -1});  ///< Progress of the daily quests.
KESTROW_SAVED(QuorIntArray, SelectedQuestIDs, {-1, -1, -1});
KESTROW_SAVED(QuorInt, WeeklyQuestData, 0);
KESTROW_SAVED(QuorInt, WeeklyClaimedData, -1);  ///< Unused.
KESTROW_SAVED(QuorInt, VipQuestID, -1);         ///< A position among the three daily quests.
KESTROW_SAVED(QuorInt, StandartQuest_1, 0);
KESTROW_SAVED(QuorInt, StandartQuest_2, 1);
KESTROW_SAVED(QuorInt, VipQuest_1, 0);
KESTROW_SAVED(QuorInt, ClaimedQuestDiamond, 0);
KESTROW_SAVED(QuorBool, QuestTutorialShowed, false);
KESTROW_SAVED(QuorInt, QuestDayCounter, 1);
KESTROW_SAVED(QuorInt, QuestWeekCounter, 1);
KESTROW_SAVED(QuorInt, CompletedQuestAmount, 0);
KESTROW_SAVED(QuorBool, ShowedNotifPopup, false);
KESTROW_SAVED(QuorInt, PreviousDayIndex, -1);  ///< Day of the month of the last session.
KESTROW_SAVED(QuorBool, IsPurchasedUnlimitedSkipIt, false);
KESTROW_SAVED(QuorInt, OwnedSkipItCount, 0);

// First-time-user steps: each is set as its analytics event goes out, so that it goes out once.
KESTROW_SAVED(QuorBool, FtueCharacterSelectionScreen, false);
KESTROW_SAVED(QuorBool, FtueCharacterSelectionOkPressed, false);
KESTROW_SAVED(QuorBool, FtueStreetCopStart, false);
KESTROW_SAVED(QuorBool, FtueStreetCopCaptainStart, false);
KESTROW_SAVED(QuorBool, FtueStreetCopCaptainSkip, false);
KESTROW_SAVED(QuorBool, FtueStreetCopShowedSwipe, false);
KESTROW_SAVED(QuorBool, FtueStreetCopEndGameSelected, false);
KESTROW_SAVED(QuorBool, FtueMainSceneShow, false);
KESTROW_SAVED(QuorBool, FtueMainRoadmapShow, false);
KESTROW_SAVED(QuorBool, FtueLevel2Start, false);
KESTROW_SAVED(QuorBool, FtueLevel3Start, false);
KESTROW_SAVED(QuorBool, FtueAirportJamTutorial, false);
KESTROW_SAVED(QuorBool, FtueAirportJamTutorialFinished, false);
KESTROW_SAVED(QuorBool, FtuePlanePlay, false);
KESTROW_SAVED(QuorBool, FtuePlaneTutorial, false);
KESTROW_SAVED(QuorBool, IsLastFtueShowed, false);

// Analytics counters and the account id.
KESTROW_SAVED(QuorInt, TotalSessionCount, 0);
KESTROW_SAVED(QuorInt, NumberOfActiveDays, 0);
KESTROW_SAVED(QuorInt, UsedGoldCount, 0);
KESTROW_SAVED(QuorInt, UsedDiamondCount, 0);
KESTROW_SAVED(QuorInt, UsedSkipItCount, 0);
KESTROW_SAVED(QuorInt, PressedRVCount, 0);
KESTROW_SAVED(QuorInt, WatchedInterstatialCount, 0);
KESTROW_SAVED(QuorInt, PressedGetItemCount, 0);   ///< Unused.
KESTROW_SAVED(QuorInt, PressedMultiplyCount, 0);  ///< Unused.
KESTROW_SAVED(QuorInt, PressedRetryCount, 0);     ///< Unused.
KESTROW_SAVED(QuorBool, UpdatedUserPropertySet_2, false);
KESTROW_SAVED(QuorString, AccountID, "X");  ///< "X" until an id has been made.

// Daily calendar, animation cycles, wanted posters, seconds played and notifications.
KESTROW_SAVED(QuorDateTime, DailyRewardTimer, Now().AddDays(-1));  ///< Local at first, UTC once claimed.
KESTROW_SAVED(QuorInt, DailyRewardWillGivenRewardID, 0);
KESTROW_SAVED(QuorBool, HasTakenDailyReward, true);
KESTROW_SAVED(QuorInt, streetCopAnimationCounter, 0);
KESTROW_SAVED(QuorInt, BaggageAnimationCounter, 0);
KESTROW_SAVED(QuorInt, PassportAnimationCounter, 0);
KESTROW_SAVED(QuorIntArray, WantedPersonCaptured, Zeros(9));  ///< By WantedPersonEnum.
KESTROW_SAVED(QuorInt, ShowWantedButtonLevelIndex, 9);
KESTROW_SAVED(QuorInt, BaseLevelTime, 0);
KESTROW_SAVED(QuorInt, PlaneJamLevelTime, 0);
KESTROW_SAVED(QuorInt, SeatJamLevelTime, 0);
KESTROW_SAVED(QuorInt, NotiDailyLimit, 3);
KESTROW_SAVED(QuorBool, NotiPermission, false);
KESTROW_SAVED(QuorBool, ByPassNoti, false);  ///< Losing focus leaves the plan as it is.
KESTROW_SAVED(QuorBool, CanLogNoti, false);
KESTROW_SAVED(QuorIntArray, NotiMessageSequence, Zeros(10));

}  // namespace kestrow::DataModel
