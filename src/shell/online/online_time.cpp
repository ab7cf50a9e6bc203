/*
 * Asks a web service for the time and turns its answer into an optional local time, which is empty
 * when the request fails or the body can't be read. GetOnlineTime then falls back on the device's
 * time, while CanTakeDateTime reports just whether a time came. GetTimestamp uses the device's
 * clock alone.
 */
#include "shell/online/online_time.h"

#include "core/util/quor_date_utils.h"
#include "engine/data/record.h"
#include "platform/platform.h"
#include "platform/web/web.h"

namespace kestrow {
namespace {

void AskTheTime(std::function<void(std::optional<DateTime>)> answer) {
  Web& web = Platform::Current().web;
  web.Send({.url = web.UrlOf(WebEndpoint::OnlineTime)}, [answer](const HttpResponse& response) {
    answer(response.Ok() ? ParseDateTimeFromJson(response.body) : std::nullopt);
  });
}

}  // namespace

void GetOnlineTime(std::function<void(DateTime)> callback) {
  AskTheTime([callback](std::optional<DateTime> time) { callback(time.value_or(QuorDateUtils::Now())); });
}

void CanTakeDateTime(std::function<void(bool)> callback) {
  AskTheTime([callback](std::optional<DateTime> time) { callback(time.has_value()); });
}

std::optional<DateTime> ParseDateTimeFromJson(std::string_view json) {
  try {
    const Clock& clock = *Platform::Current().clock;
    const std::optional<DateTime> utc = clock.ParseUtc(Record::Parse(json, "TimeData")["datetime"].Text());
    return utc ? std::optional(clock.ToLocal(*utc)) : std::nullopt;
  } catch (const RecordError&) {
    return std::nullopt;
  }
}

std::string GetTimestamp() {
  const DateTime now = QuorDateUtils::Now();
  // The zero-padding gives each field a fixed width, so that timestamps sort as text in order of
  // time: month 3 becomes "03" and millisecond 7 becomes "007".
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:03}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second(), now.Millisecond());
}

}  // namespace kestrow
