/*
 * Builds the ladder's configuration from JSON and answers questions about it: what a step pays,
 * where a place in the endless chain falls, and how an amount is written. The built-in asset and
 * the remote text go through the same `ReadConfig`, so both fall back on the same defaults, field
 * by field. Numbers are kept as they are read; those out of range are dealt with where they are
 * used.
 */
#include "liveops/adladder/ad_ladder_config.h"

#include "core/util/text/text_helpers.h"
#include "engine/base/log.h"
#include "engine/data/record.h"

namespace kestrow {
namespace {

AdLadderRewardDefinition ReadStep(const Record& step) {
  return {.coins = step["coins"].Int(0),
          .gems = step["gems"].Int(0),
          .tickets = step["tickets"].Int(0),
          .itemId = step["itemId"].Text(""),
          .itemAmount = step["itemAmount"].Int(0),
          .requiresAd = step["requiresAd"].Bool(false),
          .isVault = step["isVault"].Bool(false)};
}

/// Leaves the default for a name that is absent or is no cue's.
void ReadCue(const Record& field, std::optional<WhichSound>& cue) {
  if (!field.Exists()) return;
  const std::string name = field.Text(), word = Helper::ToUpperCase(Helper::Trim(name));
  // An empty name silences the cue just as NONE does, while a field left out keeps the default.
  if (word.empty() || word == "NONE" || word == "OFF" || word == "-") {
    cue.reset();
  } else if (const auto named = SoundNamed(name)) {
    cue = named;
  }
}

AdLadderRemoteConfig ReadConfig(const Record& json) {
  AdLadderRemoteConfig config;
  // Each fallback is what the fresh `config` already holds, so the defaults are written in the
  // header alone.
  config.enabled = json["enabled"].Bool(config.enabled);
  config.displayCount = json["displayCount"].Int(config.displayCount);
  config.loopStartIndex = json["loopStartIndex"].Int(config.loopStartIndex);
  config.rewards = json["rewards"].List(ReadStep);
  ReadCue(json["sounds"]["adClaim"], config.sounds.adClaim);
  ReadCue(json["sounds"]["freeClaim"], config.sounds.freeClaim);
  ReadCue(json["sounds"]["chipPickup"], config.sounds.chipPickup);
  ReadCue(json["sounds"]["itemSlide"], config.sounds.itemSlide);
  return config;
}

}  // namespace

std::vector<AdLadderComponent> AdLadderRewardDefinition::Components() const {
  // An item without an id counts as 0 and is dropped below with the other empty kinds: 50 coins, 1
  // ticket and 2 of an unnamed item leave a coin and a ticket component.
  std::vector<AdLadderComponent> all = {{AdLadderRewardKind::Coin, coins},
                                        {AdLadderRewardKind::Gem, gems},
                                        {AdLadderRewardKind::Ticket, tickets},
                                        {AdLadderRewardKind::Item, HasItem() ? itemAmount : 0, itemId}};
  std::erase_if(all, [](const AdLadderComponent& component) { return component.amount <= 0; });
  return all;
}

// Catches nothing, unlike `ParseConfig`: an error in the asset reaches the caller.
AdLadderRemoteConfig AdLadderRemoteConfig::BuiltIn() {
  return ReadConfig(Record::Load("liveops/ad_ladder.json"));
}

// The try spans the whole body, so a `RecordError` from reading a field ends in none just as one
// from parsing does.
std::optional<AdLadderRemoteConfig> AdLadderRemoteConfig::ParseConfig(const std::string& json) try {
  if (json.empty()) return std::nullopt;
  const Record record = Record::Parse(json, "ad_ladder_config");
  return record.Exists() ? std::optional(ReadConfig(record)) : std::nullopt;
} catch (const RecordError& error) {
  Log::Error("[AdLadder] JSON deserialize failed: {}", error.what());
  return std::nullopt;
}

int AdLadderRemoteConfig::GetLoopedIndex(std::int64_t absoluteIndex) const {
  const int count = static_cast<int>(rewards.size());
  // With no rewards the 0 returned is no valid index, so callers must check for an empty list
  // before using it.
  if (count == 0 || absoluteIndex < 0) return 0;
  if (absoluteIndex < count) return static_cast<int>(absoluteIndex);
  // Past the end, only the steps from `start` on repeat. With 10 rewards and a start of 4, place 9
  // is step 9, place 10 is step 4, 15 is 9 and 16 is 4 again. The clamp keeps the divisor, `count
  // - start`, at 1 or more.
  const int start = std::clamp(loopStartIndex, 0, count - 1);
  return start + static_cast<int>((absoluteIndex - count) % (count - start));
}

std::string FormatLadderAmount(std::int64_t amount) {
  // Negative amounts leave here too, so the rounding below meets positive ones only.
  if (amount < 1000) return std::to_string(amount);
  // In whole tenths, so that a half rounds up whatever its binary form.
  const std::int64_t tenth = amount < 1'000'000 ? 100 : 100'000, tenths = (amount + tenth / 2) / tenth;
  // 1,550 makes (1550 + 50) / 100 = 16 tenths, "1.6K". The tenth is written even when it is 0:
  // 1,000 is "1.0K".
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, amount < 1'000'000 ? 'K' : 'M');
}

}  // namespace kestrow
