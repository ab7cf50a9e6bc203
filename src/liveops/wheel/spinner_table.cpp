/*
 * Decides which rewards a wheel is rolled from, rolls it and draws the winner. Resolve takes the
 * override JSON through parsing, a validity check and, if that fails, a merge with the authored
 * pools, falling back to these alone. RollFreshWheel then lists its segments tier by tier, and
 * PickWeightedTargetIndex returns an index into such a list.
 */
#include "liveops/wheel/spinner_table.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "engine/math/random.h"

namespace kestrow {
namespace {

using Table = LuckySpinnerTableConfig;

// Both arrays are indexed by tier, so their order must follow SpinnerTier.
constexpr std::array kTierNames = {"Low", "Mid", "High", "Jackpot"};
constexpr std::array kPoolNames = {"lowPool", "midPool", "highPool", "jackpotPool"};

SpinnerRewardType ReadType(const Record& type) {
  using enum SpinnerRewardType;
  // ExportToJson writes types as numbers, the shipped file as names. A number is cast without a
  // range check, so an unknown one stays in the table.
  if (!type.IsText()) return static_cast<SpinnerRewardType>(type.Int(0));
  return type.Choice<SpinnerRewardType>({{"Coin", Coin},
                                         {"Gem", Gem},
                                         {"Badge", Badge},
                                         {"AdSkipTicket", AdSkipTicket},
                                         {"Spray", Spray},
                                         {"Helicopter", Helicopter},
                                         {"Motorcycle", Motorcycle},
                                         {"Teaser", Teaser}});
}

SpinnerRewards ReadPool(const Record& pool, int tier) {
  // The tier comes from the pool's place, not from the reward's own record.
  return pool.List([tier](const Record& reward) {
    return SpinnerReward{.type = ReadType(reward["type"]),
                         .amount = reward["amount"].Int(0),
                         .weight = reward["weight"].Int(0),
                         .coinValue = reward["coinValue"].Int(0),
                         .tier = static_cast<SpinnerTier>(tier)};
  });
}

Table ReadTable(const Record& tiers) {
  Table table;
  for (int tier = 0; tier < kSpinnerTierCount; ++tier) {
    table.Pools[tier] = ReadPool(tiers[tier]["rewards"], tier);
    // A negative count is stored as 0, which MergeWithFallback takes for a missing one.
    table.PicksPerTier[tier] = std::max(tiers[tier]["picksPerDay"].Int(0), 0);
  }
  return table;
}

std::string TierJson(const SpinnerRewards& pool, int picks) {
  std::vector<std::string> lines;
  for (const SpinnerReward& reward : pool) {
    lines.push_back(fmt::format(R"(    {{"type": {}, "amount": {}, "weight": {}, "coinValue": {}}})",
                                static_cast<int>(reward.type), reward.amount, reward.weight,
                                reward.coinValue));
  }
  return fmt::format("  {{\"picksPerDay\": {}, \"rewards\": [\n{}\n  ]}}", picks, fmt::join(lines, ",\n"));
}

// Takes the pool by value, so shuffling leaves the table as it was. The pool must not be empty,
// because `back()` needs an element.
void PickWithoutReplacement(SpinnerRewards pool, int picks, SpinnerRewards& wheel) {
  Random().Shuffle(pool);
  // Cuts the shuffled pool down, or pads it with its last reward: three rewards and four picks
  // give all three, then the third again. The explicit copy keeps the fill value independent of
  // the vector being resized.
  pool.resize(picks, SpinnerReward(pool.back()));
  wheel.insert(wheel.end(), pool.begin(), pool.end());
}

}  // namespace

int Table::TotalSegmentCount() const {
  // Summed in 64 bits, so large counts cannot overflow on the way. A negative count adds 0 and
  // cannot cancel another tier's picks.
  std::int64_t total = 0;
  for (const int picks : PicksPerTier) total += std::max(picks, 0);
  return TruncateToInt(static_cast<double>(total));
}

bool Table::IsValid() const {
  for (int tier = 0; tier < kSpinnerTierCount; ++tier) {
    if (PicksPerTier[tier] > 0 && Pools[tier].empty()) return false;
  }
  return TotalSegmentCount() > 0;
}

// ---- Drawing lots

SpinnerRewards Table::RollFreshWheel() const {
  if (TotalSegmentCount() <= 0) Log::Error("[LuckySpinner] Cannot roll — table has no picks configured.");
  SpinnerRewards wheel;
  for (int tier = 0; tier < kSpinnerTierCount; ++tier) {
    const int picks = PicksPerTier[tier];
    if (picks <= 0) continue;
    if (Pools[tier].empty()) {
      Log::Warning("[LuckySpinner] Tier {} pool empty — skipping {} pick(s).", kTierNames[tier], picks);
      // Blanks hold the places of the missing rewards, so later tiers keep their positions. With
      // weight 1 they can still be drawn, and they pay nothing.
      wheel.insert(wheel.end(), picks, {.weight = 1, .tier = static_cast<SpinnerTier>(tier)});
    } else {
      PickWithoutReplacement(Pools[tier], picks, wheel);
    }
  }
  return wheel;
}

int PickWeightedTargetIndex(const SpinnerRewards& segments) {
  std::vector<double> runningSums;
  double total = 0;
  // Weights 30, 0 and 10 give the sums 30, 30 and 40. A lot of 29 finds index 0 and a lot of 30
  // finds index 2, since `upper_bound` wants a sum greater than the lot. The segment of weight 0
  // is thus passed over.
  for (const SpinnerReward& segment : segments) runningSums.push_back(total += std::max(segment.weight, 0));
  if (total <= 0) return Random().Range(0, static_cast<int>(segments.size()));
  const int lot = Random().Range(0, TruncateToInt(total));
  return static_cast<int>(std::ranges::upper_bound(runningSums, lot) - runningSums.begin());
}

// ---- Where a table comes from

SpinnerPools ReadSpinnerPools(const Record& file) {
  SpinnerPools pools;
  for (int tier = 0; tier < kSpinnerTierCount; ++tier) pools[tier] = ReadPool(file[kPoolNames[tier]], tier);
  return pools;
}

Table Table::Resolve(const LuckySpinnerData& fallback) {
  const Table authored{.Pools = fallback.pools};
  const std::string& json = LuckySpinnerRemoteOverrides::TableJson;
  if (json.find_first_not_of(" \t\r\n") == std::string::npos) return authored;

  const std::optional<Table> remote = TryFromJson(json);
  if (!remote) {
    Log::Warning("[LuckySpinner] The remote JSON failed to parse; using the authored defaults.");
    return authored;
  }
  // A valid table is taken whole, so a tier that it sets to 0 picks stays empty. The merge below,
  // by contrast, would fill that tier from the authored table.
  if (remote->IsValid()) return *remote;
  if (const Table merged = MergeWithFallback(*remote, authored); merged.IsValid()) {
    Log::Info("[LuckySpinner] Merged the partial remote table with the authored fallback.");
    return merged;
  }
  Log::Warning(
      "[LuckySpinner] The remote table is invalid even after the merge; using the authored one alone.");
  return authored;
}

std::optional<Table> Table::TryFromJson(std::string_view json) {
  try {
    return ReadTable(Record::Parse(json, "TableJson")["tiers"]);
  } catch (const RecordError& error) {
    Log::Error("[LuckySpinner] Failed to parse remote table JSON: {}", error.what());
    return std::nullopt;
  }
}

Table Table::MergeWithFallback(Table remote, const Table& fallback) {
  for (int tier = 0; tier < kSpinnerTierCount; ++tier) {
    // Pool and picks are filled separately: a tier with 5 picks but no rewards keeps its 5 and
    // draws them from the authored pool.
    if (remote.Pools[tier].empty()) remote.Pools[tier] = fallback.Pools[tier];
    if (remote.PicksPerTier[tier] <= 0) remote.PicksPerTier[tier] = fallback.PicksPerTier[tier];
  }
  return remote;
}

std::string Table::ExportToJson(const LuckySpinnerData& data, const Picks& picksPerTier) {
  std::vector<std::string> tiers;
  for (int tier = 0; tier < kSpinnerTierCount; ++tier)
    tiers.push_back(TierJson(data.pools[tier], picksPerTier[tier]));
  return fmt::format("{{\"tiers\": [\n{}\n]}}\n", fmt::join(tiers, ",\n"));
}

}  // namespace kestrow
