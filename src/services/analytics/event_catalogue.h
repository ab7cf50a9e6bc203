#pragma once

#include <string>

#include "services/analytics/amplitude_manager.h"

/// What the game reports, one typed call per event, so that each name and fixed text is written once:
///
///     report::ResourceChange(report::Resource::Coin, -price, gold, report::Source::SkinUi);
///
/// Events that take no fixed text are already one call of AmplitudeManager: `RankUpEvent`,
/// `AvatarChangeEvents`, `InventoryChangeEvents`, `SendDailyRewardEvent` and `SendRemoteGroupEvent`.
/// User properties are in user_properties.h, and the reasons for ads in ad_context.h.
namespace kestrow::report {

// ---- Start-up

enum class BootstrapStep { GetSdkConfig = 1, InitializeSdk, PassToMenu, PassMenuCompleted };

/// The last two steps carry the seconds since the services were started.
void Bootstrap(BootstrapStep step);
void SessionStart();
void SessionEnd();

// ---- Levels

enum class GameMode { Normal, Catch };

/// A main level or a chase. Its number and the player's rank are added.
struct Level {
  std::string sceneName;
  int id = 0;
  GameMode mode = GameMode::Normal;
  int seconds = 0;
};

void LevelStart(const Level& level);
void LevelEnd(const Level& level, bool won);

struct SideGame {
  std::string name;  ///< "seat_jam", "plane_jam", "Tribune", or the scene's name when it is closed.
  int id = 0;
  int missionIndex = 0;
  bool isSeatJam = false;
  int seconds = 0;
};

/// The games differ in how they spell a defeat, and the dashboards know both.
enum class SideGameResult { Win, Lose, Lost, BackButton };

void SideGameStart(const SideGame& game);
void SideGameEnd(const SideGame& game, SideGameResult result);

/// The first street patrol has been scored.
void StreetCopSpecial(bool heldConversation);

// ---- First-time user experience

enum class FtueStep {
  CharacterSelectScreen,
  CharacterSelectOkPressed,
  StreetCopStart,
  CaptainStart,
  CaptainSkipped,
  StreetCopEndGameSelect,
  StreetCopSwipe,
  MainMenuEnter,
  MainMenuRankTutorial,
  RankPageOpen,
  Level2Start,
  Level3Start,
  AirportJamEntry,
  PlaneJamDisplayed,
  PlaneJamTutorial,
  AirportJamDisplayed,
  AirportJamTutorial,
};

/// The caller keeps it to once per install with its `DataModel::Ftue...` flag.
void Ftue(FtueStep step);

enum class Gender { Male, Female };
/// In the order of `DataModel::SelectedCharacterColor`.
enum class Skin { White, Black, Asian };

void CharacterSelection(Gender gender, Skin skin);

// ---- Economy

enum class Resource { Coin, Diamond, Star };

enum class Source {
  LevelSuccessUi,
  SkinUi,
  BuyAvatar,
  BuyFrame,
  AvatarUi,
  UpgradeShop,
  BombUi,
  ShooterUi,
  RankUp,
  UserRankUi,
  AdLadder,
  LuckySpinner,
  RaceEventReward,
  Leaderboard,
  WantedPoster,
  DailyQuestClaim,
  WeeklyQuestClaim,
};

/// `change` is negative for a spend.
void ResourceChange(Resource resource, int change, int balance, Source source);

// ---- Home page and live events

enum class HomeButton { LuckySpinner, AdLadder, Tribune };
enum class LoginPrize { Coin, Diamond, Gorvath };

void ButtonPressed(HomeButton button);
/// `day` is 1 to 7.
void LoginReward(LoginPrize prize, int amount, int day);
void DailyQuest(int gold, int questIndex);
void WeeklyQuest(Resource resource, int amount, int questIndex);
/// `place` is 1 for the winner.
void Race(int gold, int place);

}  // namespace kestrow::report
