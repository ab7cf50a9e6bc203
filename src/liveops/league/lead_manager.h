#pragma once

#include "engine/scene/component.h"
#include "liveops/league/lead_table.h"
#include "liveops/league/league_records.h"
#include "shell/needs/league.h"

namespace kestrow {
class AvatarManager;
}

namespace kestrow::league {

class LeadItem;
class LeadSetter;
class RewardPopup;

/// The league without a server: the player's tier, its table of bots, its time and its prize. The place and
/// the time are in the save; only the bots at the top are in "LeadData.txt", so losing that file loses no
/// progress.
class LeadManager final : public Component, public ILeague {
 public:
  std::vector<std::string> nicknames;
  std::vector<League> leagues;
  Handle<LeadSetter> leadSetter;  ///< The league page's.
  Handle<RewardPopup> rewardPopup;
  Handle<AvatarManager> avatarManager;

  void OnGameINIT() override;
  void OnShow();

  const League& CurrentLeague() const;
  /// Counted from 0 at the top.
  static int Place();
  /// Starts the current tier if it has no table yet, and otherwise reads the table.
  void CheckData();
  void ShuffleNicknames();
  /// Pays the tier's prize, and leaves the next tier to be started by `CheckData`.
  void ShowRewardPopup();

  // "Kalan" is what is left, as of the last `SetLeagueTime`, and `LigBitti` says that nothing is.
  void SetLeagueTime();
  int KalanHours() const { return static_cast<int>(kalan_ / 3600); }
  int KalanMinutes() const { return static_cast<int>(kalan_ / 60 % 60); }
  int KalanSeconds() const { return static_cast<int>(kalan_ % 60); }
  bool LigBitti() const { return kalan_ == 0; }

  /// Fills the `kRowCount` rows with the player and those around.
  void PlaceYouInLBoard(const std::vector<Handle<LeadItem>>& pool);
  /// Puts the row on line `index`. Of a bot's row, only one that showed no bot gets a name.
  void SetLeadItem(LeadItem& row, int index, int rankNum, std::int64_t xp, bool isYou) const;

 private:
  void OnQuit() override { WriteData(); }

  void SetLeaguePage();
  void CreateFakeLBoard();
  void ReadData();
  void CompleteTable();
  void WriteData() const;
  void PassTheNextLeague();
  void Show(LeadItem& row, int line, const LeadItemScore& score, bool isYou, bool changeName) const;

  Scores leadScores_;  ///< Empty until the file has been read or a table built, and whole from then on.
  std::int64_t kalan_ = 0;
};

}  // namespace kestrow::league
