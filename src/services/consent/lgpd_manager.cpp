/*
 * Tells whether the player is in Brazil from a geo-IP lookup, with the device's region as the
 * fallback. `StartPrefetching` sends the request, and its callback stores the country and marks
 * the check as finished. `IsBrazil` doesn't wait for that, so the lookup should start well before
 * the question is asked.
 */
#include "services/consent/lgpd_manager.h"

#include <cctype>
#include <sstream>

#include "engine/base/log.h"
#include "platform/platform.h"
#include "platform/web/web.h"

namespace kestrow {
namespace {

constexpr float kLookupSeconds = 2;
constexpr std::string_view kCountryPrefix = "loc=";

struct State {
  std::string cachedCountryCode;
  bool isGeoIpCheckFinished = false;
};

State& Run() { return RunState<State>(); }

/// Upper case, without white space.
std::string AsCountryCode(std::string_view text) {
  std::string code;
  // `std::isspace` and `std::toupper` are undefined for negative values, which a plain `char` can
  // hold.
  for (const unsigned char letter : text) {
    if (!std::isspace(letter)) code += static_cast<char>(std::toupper(letter));
  }
  return code;
}

void ReadTrace(const std::string& trace) {
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    // Only the first line with the prefix counts: "loc=br" gives "BR", and a trailing carriage
    // return is dropped as white space. Without such a line the code stays empty.
    if (!line.starts_with(kCountryPrefix)) continue;
    Run().cachedCountryCode = AsCountryCode(line.substr(kCountryPrefix.size()));
    return Log::Info("LGPD GeoIP: Country resolved as {}", Run().cachedCountryCode);
  }
}

void OnLookupEnded(const HttpResponse& reply) {
  reply.Ok() ? ReadTrace(reply.body) : Log::Warning("LGPD GeoIP: Request failed - {}", reply.error);
  // Set after a failed request too: it means that the lookup has ended, not that a country was
  // found.
  Run().isGeoIpCheckFinished = true;
}

}  // namespace

void LGPDManager::StartPrefetching() {
  Web& web = Platform::Current().web;
  web.Send({.url = web.UrlOf(WebEndpoint::GeoIp), .timeout = kLookupSeconds}, OnLookupEnded);
}

bool LGPDManager::IsGeoIpReady() { return Run().isGeoIpCheckFinished; }

bool LGPDManager::IsBrazil() {
  if (!Run().cachedCountryCode.empty()) return Run().cachedCountryCode == "BR";
  if (IsGeoIpReady()) {
    Log::Warning("LGPD: Geo-IP failed. Using RegionInfo fallback.");
  } else {
    Log::Warning("LGPD: Geo-IP still pending at consent check. Using RegionInfo fallback.");
  }
  try {
    return AsCountryCode(Platform::Current().device.Locale().region) == "BR";
  } catch (const std::exception& error) {
    Log::Warning("LGPD RegionInfo fallback failed: {}", error.what());
    // A region that can't be read counts as not Brazil.
    return false;
  }
}

}  // namespace kestrow
