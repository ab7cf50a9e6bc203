#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow::league {

/// The rows of a table view: five above the player, the player, and five below.
inline constexpr int kRowCount = 11;
inline constexpr int kMiddleRow = kRowCount / 2;
/// Bots wear only the first few avatars and frames.
inline constexpr int kBotLooks = 6;

/// Whoever stands in one row.
struct LeadItemScore {
  int frameIndex = 0;
  int avatarIndex = 0;
  std::string nickName;
  int rank = 0;
  std::int64_t xp = 0;

  bool operator==(const LeadItemScore&) const = default;
};

using Scores = std::vector<LeadItemScore>;

/// "frame#avatar#nickname#rank#xp#" for each row, with commas between the rows.
std::string WriteScores(const Scores& rows);
/// Stops at the first row that is no bot's, or after `kRowCount`.
Scores ReadScores(std::string_view text);

/// Adds bots until there are `kRowCount`, each with a little less XP than the one above. They take the first
/// of `nicknames` that no row has yet.
void CompleteScores(Scores& rows, const std::vector<std::string>& nicknames, int rank, int maxXP);

/// The rows that a view shows, top first.
struct Window {
  Scores rows;
  int firstLine = 1;
};

/// The player's row in a window. `place` counts from 0.
int PlayerRow(int place);

/// Near the top the player stands among the `stored` bots. Further down the neighbours are made up anew, with
/// about the player's own XP and with `botRank`. There must be `2 * kRowCount + 2` nicknames.
Window WindowAround(const LeadItemScore& player, int place, const Scores& stored,
                    const std::vector<std::string>& nicknames, int botRank);

}  // namespace kestrow::league
