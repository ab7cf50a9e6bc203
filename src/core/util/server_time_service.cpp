/*
 * Fetches the time over the web and sets the game's clock by it. InitializeAsync sends the
 * request, Synchronise turns the reply into a success or a failure of the returned task, and
 * OnCreate logs a failure.
 */
#include "core/util/server_time_service.h"

#include <stdexcept>

#include "core/util/quor_date_utils.h"
#include "engine/base/log.h"
#include "engine/data/record.h"
#include "platform/platform.h"
#include "platform/web/web.h"

namespace kestrow {
namespace {

constexpr float kTimeoutSeconds = 5;

DateTime ReadServerTime(const HttpResponse& response) {
  if (!response.Ok()) throw std::runtime_error(response.error);
  const std::string serverTime = Record::Parse(response.body, "the reply")["serverTime"].Text("");
  const std::optional<DateTime> utc = Platform::Current().clock->ParseUtc(serverTime);
  // The clock runs on from here and periods are added to it, so it needs room before the calendar ends.
  if (!utc || utc->Year() == 9999) throw std::runtime_error("Couldn't parse server time");
  return *utc;
}

void Synchronise(const HttpResponse& response, const AsyncCallbackAwaiter<>& awaiter) {
  try {
    // The reply is read in full before the clock is set, so a bad one leaves the clock as it was.
    QuorDateUtils::SyncToServer(ReadServerTime(response));
  } catch (const std::exception&) {
    return awaiter.Fail(std::current_exception());
  }
  // Stands outside the try, so that an exception from completing is not reported as a failed sync.
  awaiter.Complete();
}

// Result rethrows the task's failure, which is how its reason gets here; a success logs nothing.
void LogFailure(const Task<>& fetch) try { fetch.Result(); } catch (const std::exception& error) {
  Log::Error("[ServerTimeService] {}", error.what());
}

}  // namespace

Task<> ServerTimeService::InitializeAsync() const {
  const AsyncCallbackAwaiter<> initAwaiter;
  if (IsWebAddress(remoteURL)) {
    Platform::Current().web.Send(
        {.url = remoteURL, .timeout = kTimeoutSeconds},
        [initAwaiter](const HttpResponse& response) { Synchronise(response, initAwaiter); });
  } else {
    // A bad address fails through the task too, so callers have one place to look.
    initAwaiter.Fail(std::make_exception_ptr(std::invalid_argument("Invalid URL: '" + remoteURL + "'")));
  }
  return initAwaiter.Task();
}

void ServerTimeService::OnCreate() { InitializeAsync().Then(LogFailure); }

}  // namespace kestrow
