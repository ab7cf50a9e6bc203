#include "core/util/server_time_service.h"

#include "core/util/quor_date_utils.h"
#include "engine/base/log.h"
#include "engine/data/record.h"
#include "platform/platform.h"
#include "platform/web/web.h"

namespace kestrow {
namespace {

constexpr float kTimeoutSeconds = 5;

/// Returns what was wrong with the reply, or nothing.
std::string Synchronise(const HttpResponse& response) try {
  if (!response.Ok()) return response.error;
  const std::string serverTime = Record::Parse(response.body, "the reply")["serverTime"].Text("");
  const std::optional<DateTime> utc = Platform::Current().clock->ParseUtc(serverTime);
  if (!utc) return "Couldn't parse server time";
  QuorDateUtils::SyncToServer(*utc);
  return {};
} catch (const RecordError& error) {
  return error.what();
}

}  // namespace

void ServerTimeService::InitializeAsync(Done done) const {
  if (!IsWebAddress(remoteURL)) return done("Invalid URL: '" + remoteURL + "'");
  Platform::Current().web.Send({.url = remoteURL, .timeout = kTimeoutSeconds},
                               [done](const HttpResponse& response) { done(Synchronise(response)); });
}

void ServerTimeService::OnCreate() {
  InitializeAsync([](const std::string& error) {
    if (!error.empty()) Log::Error("[ServerTimeService] {}", error);
  });
}

}  // namespace kestrow
