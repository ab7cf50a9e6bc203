/*
 * Makes the rows of a league table, turns them into text and back, and picks the window that a
 * view shows. The stored table holds only the top `kRowCount` bots. `WindowAround` draws on it
 * while the window can still reach it, and further down makes up neighbours that are not stored.
 * Either way it gets ten bots and puts the player among them.
 */
#include "liveops/league/lead_table.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "core/persistence/stored_form.h"
#include "engine/math/random.h"

namespace kestrow::league {
namespace {

constexpr int kLastRow = kRowCount - 1;

LeadItemScore RandomBot(std::string nickName, int rank, std::int64_t xp) {
  return {Random().Range(0, kBotLooks), Random().Range(0, kBotLooks), std::move(nickName), rank, xp};
}

bool IsBotLook(int index) { return index >= 0 && index < kBotLooks; }

std::optional<LeadItemScore> ReadScore(std::string_view text) {
  // The last field is followed by "#" too, which tells a whole row from one that was cut short.
  const std::vector<std::string_view> fields = stored_form::Split(text, '#');
  // "2#3#Ann#1#950#" splits into six, the last one empty. Cut to "2#3#Ann#1#95" it gives five and
  // is refused, where it would otherwise pass for 95 XP.
  if (fields.size() < 6) return std::nullopt;
  const auto number = [&](int field) { return stored_form::Parse<int>(fields[field]); };
  try {
    const LeadItemScore row{number(0), number(1), std::string(fields[2]), number(3), number(4)};
    if (IsBotLook(row.frameIndex) && IsBotLook(row.avatarIndex) && row.rank >= 0) return row;
  } catch (const FormatError&) {
    // As unreadable as any other bad row.
  }
  return std::nullopt;
}

std::int64_t NextXp(const Scores& rows, int maxXP) {
  if (rows.empty()) return maxXP - Random().Range(0, 5);
  // Stops at 1, so the lowest rows of a table with little XP may tie.
  return std::max<std::int64_t>(rows.back().xp - Random().Range(1, 5), 1);
}

/// The stored bots from `first` on, and past their end others who keep just ahead of the player.
Scores Leaders(int first, const Scores& stored, const std::vector<std::string>& nicknames, int rank,
               std::int64_t playerXp) {
  Scores bots;
  for (int index = first; index < first + kLastRow; ++index) {
    // At place 15 the window starts at index 5: bots 5 to 10 are stored, and 11 to 14 are made up.
    if (index < std::ssize(stored)) {
      bots.push_back(stored[index]);
    } else {
      const std::int64_t above = bots.empty() ? 0 : bots.back().xp;
      bots.push_back(RandomBot(nicknames.at(index), rank, std::max(above - Random().Range(0, 2), playerXp)));
    }
  }
  return bots;
}

Scores Neighbours(const std::vector<std::string>& nicknames, int rank, std::int64_t playerXp) {
  // Leaves room for ten names in a row: with 24 nicknames the bounds are 11 and 12, so the names
  // taken end at index 21 at the latest.
  int name = Random().Range(kRowCount, static_cast<int>(nicknames.size()) - kRowCount - 1);
  Scores bots;
  for (int lead = kMiddleRow; lead > 0; --lead) {
    bots.push_back(RandomBot(nicknames.at(name++), rank, playerXp + lead + Random().Range(0, 2)));
  }
  for (std::int64_t xp = playerXp; std::ssize(bots) < kLastRow;) {
    xp = std::max<std::int64_t>(xp - Random().Range(0, 2), 0);
    bots.push_back(RandomBot(nicknames.at(name++), rank, xp));
  }
  return bots;
}

// At place 20, with the player in the last row, the window still begins with the last stored bot,
// index 10. From place 21 on it would hold none.
bool IsNearTop(int place) { return place - kLastRow < kRowCount; }

}  // namespace

std::string WriteScores(const Scores& rows) {
  std::string text;
  for (const LeadItemScore& row : rows) {
    if (!text.empty()) text += ',';
    // Nothing is escaped, so a nickname must hold neither "#" nor ",".
    text += fmt::format("{}#{}#{}#{}#{}#", row.frameIndex, row.avatarIndex, row.nickName, row.rank, row.xp);
  }
  return text;
}

Scores ReadScores(std::string_view text) {
  Scores rows;
  for (const std::string_view piece : stored_form::Split(text, ',')) {
    const std::optional<LeadItemScore> row = ReadScore(piece);
    // Stops instead of skipping, so that what is kept is an unbroken run from the top, which
    // `CompleteScores` can carry on downwards.
    if (!row || std::ssize(rows) == kRowCount) break;
    rows.push_back(*row);
  }
  return rows;
}

void CompleteScores(Scores& rows, const std::vector<std::string>& nicknames, int rank, int maxXP) {
  for (const std::string& name : nicknames) {
    if (std::ssize(rows) >= kRowCount) return;
    if (std::ranges::count(rows, name, &LeadItemScore::nickName) > 0) continue;
    rows.push_back(RandomBot(name, rank, NextXp(rows, maxXP)));
  }
}

int PlayerRow(int place) { return IsNearTop(place) ? std::min(place, kLastRow) : kMiddleRow; }

Window WindowAround(const LeadItemScore& player, int place, const Scores& stored,
                    const std::vector<std::string>& nicknames, int botRank) {
  const int above = place - PlayerRow(place);
  Scores rows = IsNearTop(place) ? Leaders(above, stored, nicknames, botRank, player.xp)
                                 : Neighbours(nicknames, botRank, player.xp);
  rows.insert(rows.begin() + PlayerRow(place), player);
  return {std::move(rows), above + 1};
}

}  // namespace kestrow::league
