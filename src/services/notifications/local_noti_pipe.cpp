/*
 * Collects candidates and chooses which of them the system gets for each UTC date.
 * `ScheduleAllNotifications` sorts them into days, `BuildForSingleDay` picks within a day, and
 * `SendSingleNotification` hands over each pick. Scheduling doesn't empty the list, so it has to
 * be cleared before new candidates are collected.
 */
#include "services/notifications/local_noti_pipe.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/persistence/data_model.h"
#include "core/util/quor_logger.h"
#include "engine/base/log.h"
#include "platform/notifications/notifications.h"
#include "platform/platform.h"
#include "services/notifications/local_noti_priority_config.h"

namespace kestrow {
namespace {

using Candidates = std::vector<LocalNotiCandidate>;

struct State {
  Candidates allCandidates;
};

Candidates& AllCandidates() { return RunState<State>().allCandidates; }

LocalNotiPriorityConfig::Priority PriorityOf(const LocalNotiCandidate& candidate) {
  return LocalNotiPriorityConfig::Map(candidate.trigger);
}

// "First" is by the order of adding, not by time.
Candidates FirstOfEachTrigger(const Candidates& candidates) {
  Candidates firsts;
  std::set<NotificationTrigger> seen;
  for (const LocalNotiCandidate& candidate : candidates) {
    if (seen.insert(candidate.trigger).second) firsts.push_back(candidate);
  }
  return firsts;
}

// Needs its input sorted by priority, as the first candidate seen of a group becomes its leader.
// {1, 2}, {1, 4}, {2, 1} become {1, 2}, {2, 1}, {1, 4}.
Candidates GroupLeadersFirst(const Candidates& byPriority) {
  Candidates leaders;
  Candidates others;
  std::set<int> groups;
  for (const LocalNotiCandidate& candidate : byPriority) {
    (groups.insert(PriorityOf(candidate).group).second ? leaders : others).push_back(candidate);
  }
  leaders.insert(leaders.end(), others.begin(), others.end());
  return leaders;
}

}  // namespace

void LocalNotiPipe::AddCandidate(LocalNotiCandidate candidate) {
  AllCandidates().push_back(std::move(candidate));
}

void LocalNotiPipe::ClearAllCandidates() { AllCandidates().clear(); }

void LocalNotiPipe::ScheduleAllNotifications() {
  if (AllCandidates().empty()) return Log::Warning("ScheduleAndForEachPicks: hiç aday yok.");
  std::map<DateTime, Candidates> byDay;
  for (const LocalNotiCandidate& candidate : AllCandidates())
    byDay[candidate.whenUtc.Date()].push_back(candidate);
  for (const auto& [day, candidates] : byDay) {
    std::ranges::for_each(BuildForSingleDay(candidates, DataModel::NotiDailyLimit), SendSingleNotification);
  }
}

Candidates LocalNotiPipe::BuildForSingleDay(const Candidates& candidates, int limit) {
  Candidates picks = FirstOfEachTrigger(candidates);
  // The sort is stable, so candidates of equal priority keep the order in which they were added.
  std::ranges::stable_sort(picks, {}, PriorityOf);
  picks = GroupLeadersFirst(picks);
  // A negative limit picks nothing, and one above the number of picks changes nothing. With a
  // limit of 2, the example above loses {1, 4}, although it ranks before {2, 1}.
  picks.resize(std::clamp(limit, 0, static_cast<int>(picks.size())));
  // Putting the leaders first served only the cut, so the survivors go back into order of
  // priority.
  std::ranges::stable_sort(picks, {}, PriorityOf);
  return picks;
}

void LocalNotiPipe::SendSingleNotification(const LocalNotiCandidate& candidate) {
  const auto warnOfFailure = [](const std::optional<std::string>& error) {
    if (error) QuorLogger::LogWarning("Noti Failed: " + *error);
  };
  // The delay in `seconds` sets the time. `whenUtc` only decides the day under which a candidate
  // is counted.
  Platform::Current().notifications.Schedule(
      {candidate.id, candidate.title, candidate.body, candidate.seconds}, warnOfFailure);
}

void LocalNotiPipe::CancelNotification(const std::string& id) {
  Platform::Current().notifications.Cancel(id);
}

}  // namespace kestrow
