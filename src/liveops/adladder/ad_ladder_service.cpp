/*
 * Keeps the player's place in the gift chain, pays the step at its head and moves the chain on.
 * Creation loads the two saved counters and then the ladder, from the remote text or the built-in
 * one. A claim grants every part of the step, saves the counters and only then fires
 * OnRewardClaimed, so listeners that ask for a step already see the moved chain. A new ladder or a
 * reset fires OnConfigUpdated instead.
 */
#include "liveops/adladder/ad_ladder_service.h"

#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/sound/sound_manager.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "services/analytics/event_catalogue.h"
#include "services/remote_config/firebase_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/tickets/skip_it_tickets.h"

namespace kestrow {
namespace {

constexpr char REMOTE_CONFIG_KEY[] = "ad_ladder_config";
constexpr char CURRENT_INDEX_KEY[] = "adladder_CurrentIndex";
constexpr char CLAIMED_COUNT_KEY[] = "adladder_ClaimedCount";

// The try covers the whole body, so a standard exception from the fetch or from reading its text
// becomes a warning, and OnCreate still goes on to fill config_.
std::string RemoteText() try {
  return FirebaseManager::GetValue(REMOTE_CONFIG_KEY).Text();
} catch (const std::exception& error) {
  Log::Warning("[AdLadder] Firebase fetch failed ({}: {}); using fallback ladder.", TypeName(typeid(error)),
               error.what());
  return "";
}

// The balance changes first, because the report carries the new total beside the amount.
void Pay(QuorInt& balance, report::Resource resource, int amount) {
  balance = SaturatedSum<int>(balance, amount);
  report::ResourceChange(resource, amount, balance, report::Source::AdLadder);
}

}  // namespace

void AdLadderService::OnCreate() {
  Singleton::OnCreate();
  // Both counters are read before Initialize, which fires OnConfigUpdated and may make listeners
  // ask for steps at the current index.
  currentIndex_ = Platform::Current().store.GetInt(CURRENT_INDEX_KEY);
  totalClaimedCount_ = Platform::Current().store.GetInt(CLAIMED_COUNT_KEY);
  Initialize(AdLadderRemoteConfig::ParseConfig(RemoteText()));
}

void AdLadderService::Initialize(std::optional<AdLadderRemoteConfig> config) {
  config_ = config ? std::move(*config) : AdLadderRemoteConfig::BuiltIn();
  OnConfigUpdated.Fire();
}

void AdLadderService::InitializeFromJson(const std::string& json) {
  const auto config = AdLadderRemoteConfig::ParseConfig(json);
  if (config) {
    Log::Info("[AdLadder] Loaded config from Firebase: enabled={}, rewards={}, loopStartIndex={}",
              config->enabled, config->rewards.size(), config->loopStartIndex);
  } else {
    Log::Warning("[AdLadder] Failed to parse remote config JSON, falling back to default ladder.");
  }
  Initialize(config);
}

std::optional<AdLadderRewardDefinition> AdLadderService::GetRewardAtDisplayIndex(int displayIndex) const {
  if (config_.rewards.empty()) return std::nullopt;
  // The sum is made in 64 bits, since an index saved near the top of int plus a display index
  // would overflow: 2147483647 + 5 does not fit.
  return config_.rewards.at(config_.GetLoopedIndex(std::int64_t{currentIndex_} + displayIndex));
}

void AdLadderService::ClaimHeadReward() {
  // This lives until the function returns, so the grants, the counters and the OnRewardClaimed
  // listeners all run inside the one transaction.
  const SaveTransaction claim;
  if (!CanClaimHead()) return;
  // The optional can be dereferenced because CanClaimHead has just shown that the chain has steps.
  for (const AdLadderComponent& component : GetRewardAtDisplayIndex(0)->Components()) Grant(component);
  if (const auto mainPage = MainPageManager::Instance()) mainPage->RefreshMoney();
  Save(SaturatedSum(currentIndex_, 1), SaturatedSum(totalClaimedCount_, 1));
  OnRewardClaimed.Fire();
}

void AdLadderService::Grant(const AdLadderComponent& component) {
  switch (component.kind) {
    case AdLadderRewardKind::Coin: return Pay(DataModel::GoldCount, report::Resource::Coin, component.amount);
    case AdLadderRewardKind::Gem:
      return Pay(DataModel::DiamondCount, report::Resource::Diamond, component.amount);
    case AdLadderRewardKind::Ticket:
      // The setter takes the new total, not the increase, so the sum is made here.
      return SkipItTickets::Instance()->SetSkipItTicketCount(
          SaturatedSum(SkipItTickets::SkipItTicketCount(), component.amount));
    case AdLadderRewardKind::Item: return;  // Shown and counted; nothing in the game pays it.
  }
}

void AdLadderService::ResetProgress() {
  const SaveTransaction reset;  // The two counters are always flushed together.
  Save(0, 0);
  OnConfigUpdated.Fire();
}

void AdLadderService::Save(int currentIndex, int totalClaimedCount) {
  // Through the codec, so that a claim's transaction holds these with its rewards.
  DataManipulation::Save(CURRENT_INDEX_KEY, currentIndex);
  DataManipulation::Save(CLAIMED_COUNT_KEY, totalClaimedCount);
  // The copies go back with the store if the commit fails, so that a later claim pays this step again.
  DataManipulation::Remember(currentIndex_);
  DataManipulation::Remember(totalClaimedCount_);
  // The members change only after Remember has seen their old values; the other way round, a
  // failed commit would bring back the new ones.
  currentIndex_ = currentIndex;
  totalClaimedCount_ = totalClaimedCount;
}

void AdLadderService::Play(std::optional<WhichSound> AdLadderSoundConfig::*cue) const {
  // A cue with no sound configured stays silent.
  if (const auto sound = config_.sounds.*cue) SoundManager::Play(*sound);
}

}  // namespace kestrow
