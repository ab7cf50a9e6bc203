/*
 * Runs a league against made-up bots, with the top of the table in memory and in a file, and the
 * tier, place and start time in the save. `CheckData` reads the table while `IsLigCreated` is set
 * and otherwise starts the tier. Views then have their rows filled by `PlaceYouInLBoard` and
 * single rows changed by `SetLeadItem`. Paying the prize clears `IsLigCreated`, so that the next
 * `CheckData` builds the next tier's table.
 */
#include "liveops/league/lead_manager.h"

#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/math/arrays.h"
#include "core/util/quor_date_utils.h"
#include "engine/base/log.h"
#include "liveops/league/lead_item.h"
#include "liveops/league/lead_setter.h"
#include "liveops/league/reward_popup.h"
#include "platform/platform.h"
#include "progression/profile/avatar_manager.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/game_manager.h"

namespace kestrow::league {
namespace {

constexpr std::string_view kFileName = "LeadData.txt";
constexpr double kRenameHours = 6;

std::string ReadFile() {
  try {
    return Platform::Current().files.Read(kFileName).value_or("");
  } catch (const std::system_error& error) {
    Log::Warning("[LeadManager] {}", error.what());
    return "";
  }
}

/// Despite its name it only keeps the stamp, which nothing reads.
void ChangeNamesOfFakeLBoard() {
  const DateTime now = QuorDateUtils::Now();
  if ((now - DataModel::LigChangeNameRange2.Value()).TotalHours() >= kRenameHours) {
    DataModel::LigChangeNameRange2 = now;
  }
}

LeadItemScore Player() {
  using namespace DataModel;
  return {FrameIndex, AvatarIndex, Nickname.Value(), RankIndex, XP};
}

}  // namespace

void LeadManager::OnGameINIT() { DataModel::IsLigCreated ? SetLeaguePage() : CreateFakeLBoard(); }

void LeadManager::OnShow() {
  // This may start a tier and stamp its start time, so the time left is worked out after it.
  SetLeaguePage();
  SetLeagueTime();
}

void LeadManager::SetLeaguePage() {
  rewardPopup->GetNode().SetActive(false);
  CheckData();
  leadSetter->Init(true, 0);
}

const League& LeadManager::CurrentLeague() const {
  return leagues.at(std::clamp<int>(DataModel::WhichLig, 0, static_cast<int>(leagues.size()) - 1));
}

int LeadManager::Place() { return std::max(DataModel::LigSiram.Value(), 0); }

void LeadManager::ShuffleNicknames() { MHelper::ShuffleArray(nicknames); }

void LeadManager::SetLeagueTime() {
  const League& tier = CurrentLeague();
  // A tier of 1 hour 30 minutes lasts 5400 seconds; 5000 seconds in, 400 are left, which the
  // getters split into 0 hours, 6 minutes and 40 seconds.
  const std::int64_t length = (tier.hours * 60 + tier.minutes) * 60 + tier.seconds;
  const int elapsed = (QuorDateUtils::Now() - DataModel::LigLastEnter2.Value()).WholeSeconds();
  kalan_ = std::max<std::int64_t>(length - elapsed, 0);
}

// ---- The stored table

void LeadManager::CheckData() { DataModel::IsLigCreated ? ReadData() : CreateFakeLBoard(); }

void LeadManager::CreateFakeLBoard() {
  Log::Info("ReCreateFakeBoard");
  ShuffleNicknames();
  // Otherwise the last tier's bots would count as rows already there, and `CompleteTable` would
  // add none.
  leadScores_.clear();
  CompleteTable();
  DataModel::LigLastEnter2 = QuorDateUtils::Now();
  DataModel::LigSiram = CurrentLeague().playerCount - (kRowCount - kMiddleRow);
  DataModel::IsLigCreated = true;
}

void LeadManager::ReadData() {
  ShuffleNicknames();
  // The file is read only while no table is in memory. One that comes back short gets new bots
  // below its last good row.
  if (leadScores_.empty()) leadScores_ = ReadScores(ReadFile());
  if (std::ssize(leadScores_) < kRowCount) CompleteTable();
  ChangeNamesOfFakeLBoard();
}

void LeadManager::CompleteTable() {
  CompleteScores(leadScores_, nicknames, CurrentLeague().rank, CurrentLeague().maxXP);
  WriteData();
}

void LeadManager::WriteData() const {
  // Quitting before the table was read must not replace the stored bots with nothing.
  if (leadScores_.empty()) return;
  try {
    Platform::Current().files.Replace(kFileName, WriteScores(leadScores_));
  } catch (const std::system_error& error) {
    Log::Warning("[LeadManager] {}", error.what());
  }
}

// ---- The prize

void LeadManager::ShowRewardPopup() {
  const SaveTransaction prize;
  // Taken before `PassTheNextLeague` moves the tier on, so the popup, the gold and the report all
  // speak of the tier that was won.
  const League& tier = CurrentLeague();
  rewardPopup->Init(tier.goldReward, tier.localID, tier.sprite);
  rewardPopup->GetNode().SetActive(true);
  DataModel::GoldCount += tier.goldReward;
  report::ResourceChange(report::Resource::Coin, tier.goldReward, DataModel::GoldCount,
                         report::Source::Leaderboard);
  PassTheNextLeague();
  GameManager::instance->CheckUnlocksAndAvailables();
}

void LeadManager::PassTheNextLeague() {
  // After the last tier the index stays put, so that tier is played again.
  DataModel::WhichLig =
      std::min(SaturatedSum(DataModel::WhichLig.Value(), 1), static_cast<int>(leagues.size()) - 1);
  DataModel::IsLigCreated = false;
  GameManager::PlaySuccessSound();
}

// ---- Filling a view's rows

void LeadManager::PlaceYouInLBoard(const std::vector<Handle<LeadItem>>& pool) {
  if (leadScores_.empty()) CheckData();
  const Window window = WindowAround(Player(), Place(), leadScores_, nicknames, CurrentLeague().rank);
  for (int i = 0; i < kRowCount; ++i) {
    Show(*pool.at(i), window.firstLine + i, window.rows.at(i), i == PlayerRow(Place()), true);
  }
}

void LeadManager::SetLeadItem(LeadItem& row, int index, int rankNum, std::int64_t xp, bool isYou) const {
  const int line = std::max(index, 0);
  const auto among = [line](const auto& list) { return line % static_cast<int>(list.size()); };
  const LeadItemScore bot{among(avatarManager->FrameSprites()), among(avatarManager->AvatarSprites()),
                          nicknames[among(nicknames)], rankNum, xp};
  Show(row, line, isYou ? Player() : bot, isYou, false);
}

void LeadManager::Show(LeadItem& row, int line, const LeadItemScore& score, bool isYou,
                       bool changeName) const {
  const LeadItem::Person person{avatarManager->AvatarSprites().at(score.avatarIndex),
                                avatarManager->FrameSprites().at(score.frameIndex), score.nickName,
                                score.rank, score.xp};
  row.Init(line, person, isYou, changeName);
}

}  // namespace kestrow::league
