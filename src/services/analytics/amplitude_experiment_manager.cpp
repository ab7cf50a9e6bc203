/*
 * Fetches experiment variants for this device over HTTP and answers lookups by flag key from
 * memory. Init stores the key and device id, FetchVariants sends the request, and the reply fills
 * the map that GetVariant reads. Until a fetch has ended, GetVariant returns the caller's default,
 * so lookups belong in or after the completion callback. A failed or skipped fetch also counts as
 * ended. The first successful lookup of a flag reports an exposure event.
 */
#include "services/analytics/amplitude_experiment_manager.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "platform/analytics/analytics.h"
#include "platform/platform.h"
#include "platform/web/web.h"
#include "services/analytics/amplitude_manager.h"

namespace kestrow {
namespace {

struct ABExperiment {
  std::string expKey;
  std::string value;
};

struct ExperimentState {
  std::string apiKey;
  std::string deviceId;
  std::map<std::string, ABExperiment> experiments;
  std::set<std::string> exposedExperiments;
  bool isFetched = false;
};

ExperimentState& ExperimentRun() { return RunState<ExperimentState>(); }

HttpRequest VariantsRequest() {
  return {.url = Platform::Current().web.UrlOf(WebEndpoint::Experiments),
          .headers = {{"Authorization", "Api-Key " + ExperimentRun().apiKey},
                      {"Content-Type", "application/json; charset=utf-8"}},
          .body = nlohmann::json{{"device_id", ExperimentRun().deviceId}}.dump()};
}

// Numbers and booleans become text, so 3 gives "3" and true gives "true". Other types give an
// empty string, which ProcessVariants treats as missing.
std::string TextOrEmpty(const Record& field) {
  if (field.IsText()) return field.Text();
  return field.IsNumber() || field.IsBool() ? field.Dump() : "";
}

void ProcessVariants(const std::string& reply) {
  if (reply.empty()) return;
  try {
    for (const auto& [flagKey, variant] : Record::Parse(reply, "variants").Fields()) {
      if (!variant.IsObject()) continue;
      const ABExperiment experiment{TextOrEmpty(variant["expKey"]), TextOrEmpty(variant["key"])};
      // Both parts must be present for a variant to be stored. Entries are written one by one, so
      // a flag missing from a later reply keeps its earlier value.
      if (!experiment.expKey.empty() && !experiment.value.empty())
        ExperimentRun().experiments[flagKey] = experiment;
    }
  } catch (const RecordError& error) {
    Log::Error("[ExperimentManager] Parse error: {}", error.what());
  }
}

void ReadReply(const HttpResponse& reply) {
  // Status 0 means there was no HTTP reply, just an error text. Otherwise the hundreds decide: 204
  // / 100 is 2 and passes, 404 / 100 is 4 and fails.
  if (reply.status == 0) {
    Log::Error("[ExperimentManager] Fetch error: {}", reply.error);
  } else if (reply.status / 100 != 2) {
    Log::Error("[ExperimentManager] Fetch failed: {}", StatusName(reply.status));
  } else {
    Log::Info("[ExperimentManager] Fetch success - response: {}", reply.body);
    ProcessVariants(reply.body);
  }
  Log::Info("[ExperimentManager] Fetch complete - {} experiment(s) loaded",
            ExperimentRun().experiments.size());
  for (const auto& [flagKey, experiment] : ExperimentRun().experiments) {
    Log::Info("[ExperimentManager]   {} = {} (expKey: {})", flagKey, experiment.value, experiment.expKey);
  }
}

void FinishFetch(const Action& onComplete) {
  // Set before the callback, which may call GetVariant at once. It is set after failures too, so
  // it means the attempt is over, not that variants exist.
  ExperimentRun().isFetched = true;
  if (onComplete) onComplete();
}

void TrackExposure(const std::string& flagKey, const std::string& variant) {
  // insert reports false for a flag already in the set, so each flag is sent once a run however
  // often it is read.
  if (!ExperimentRun().exposedExperiments.insert(flagKey).second) return;
  Log::Info("[ExperimentManager] Exposure tracked - {}: {}", flagKey, variant);
  AmplitudeManager::SendAmplitudeEvent("Experiment Exposure",
                                       {{"experiment_key", flagKey}, {"variant", variant}});
}

}  // namespace

void AmplitudeExperimentManager::Init(const std::string& apiKey) {
  ExperimentRun().apiKey = apiKey;
  ExperimentRun().deviceId = Platform::Current().analytics.DeviceId();
  Log::Info("[ExperimentManager] Init - deviceId={}", ExperimentRun().deviceId);
}

void AmplitudeExperimentManager::FetchVariants(Action onComplete) {
  if (ExperimentRun().deviceId.empty()) {
    // The id may have been empty at Init, so it is asked for again before giving up.
    ExperimentRun().deviceId = Platform::Current().analytics.DeviceId();
    Log::Info("[ExperimentManager] DeviceId retry result: {}", ExperimentRun().deviceId);
  }
  if (ExperimentRun().apiKey.empty() || ExperimentRun().deviceId.empty()) {
    Log::Warning("[ExperimentManager] API key or device ID is not set - skipping fetch.");
    return FinishFetch(onComplete);
  }
  Log::Info("[ExperimentManager] Fetching variants from Amplitude...");
  // The callback is captured by copy because the reply may arrive after FetchVariants has
  // returned.
  Platform::Current().web.Send(VariantsRequest(), [onComplete](const HttpResponse& reply) {
    ReadReply(reply);
    FinishFetch(onComplete);
  });
}

bool AmplitudeExperimentManager::IsFetched() { return ExperimentRun().isFetched; }

std::string AmplitudeExperimentManager::GetVariant(const std::string& flagKey,
                                                   const std::string& defaultValue) {
  if (!ExperimentRun().isFetched) {
    Log::Warning("[ExperimentManager] GetVariant({}) called before fetch complete - returning default: {}",
                 flagKey, defaultValue);
    return defaultValue;
  }
  const auto found = ExperimentRun().experiments.find(flagKey);
  if (found == ExperimentRun().experiments.end()) {
    Log::Info("[ExperimentManager] GetVariant({}) - not found, returning default: {}", flagKey, defaultValue);
    return defaultValue;
  }
  Log::Info("[ExperimentManager] GetVariant({}) = {}", flagKey, found->second.value);
  // Reading a stored variant counts as exposure; the defaults returned above report none.
  TrackExposure(flagKey, found->second.value);
  return found->second.value;
}

}  // namespace kestrow
