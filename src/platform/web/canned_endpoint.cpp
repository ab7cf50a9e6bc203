/*
 * Builds an endpoint's address and the answer it gives without a network. Configure fills the
 * fields that Url and Reply read. A configured body replaces the usual one, which is made from the
 * time passed in, shifted by the configured offset.
 */
#include "platform/web/canned_endpoint.h"

#include <array>

#include <fmt/core.h>

namespace kestrow {
namespace {

/// Reserved, so it can never be anyone's real host.
constexpr std::string_view kNoHost = "https://local.invalid";

struct Address {
  const char* name;
  const char* path;
};

// Indexed by the number of the WebEndpoint, so the rows must keep the order of its values.
constexpr std::array<Address, 5> kAddresses = {{{"server_time", "/getServerTimeV1"},
                                                {"geo_ip", "/cdn-cgi/trace"},
                                                {"experiments", "/v1/vardata"},
                                                {"online_time", "/api/timezone/Etc/UTC"},
                                                {"exchange_rate", "/currencies/usd.json"}}};

// An empty host is accepted and means that there is none. Closing slashes go because the paths
// begin with one.
std::string ReadHost(const Record& setting) {
  std::string host = setting.Text("");
  if (!host.empty() && !IsWebAddress(host)) setting.Fail("expected an address such as https://example.org");
  while (host.ends_with('/')) host.pop_back();
  return host;
}

std::optional<std::string> ReadBody(const Record& body) {
  // Without a body Reply falls back to UsualBody, whereas an empty text is a body of its own.
  if (!body.Exists()) return std::nullopt;
  return body.IsText() ? body.Text() : body.Dump();
}

}  // namespace

std::string CannedEndpoint::Name() const { return kAddresses.at(static_cast<int>(which_)).name; }

std::string CannedEndpoint::Url() const {
  // The paths differ, so the addresses stay distinct even while several endpoints share the
  // reserved host.
  return (HasHost() ? host_ : std::string(kNoHost)) + kAddresses.at(static_cast<int>(which_)).path;
}

HttpResponse CannedEndpoint::Reply(DateTime utcNow) const {
  return {.status = status_,
          .body = body_ ? *body_ : UsualBody(utcNow.AddSeconds(offsetSeconds_)),
          .error = status_ >= 400 ? fmt::format("HTTP status {}", status_) : ""};
}

std::string CannedEndpoint::UsualBody(DateTime utcNow) const {
  // The milliseconds are padded to three digits: 5 ms is written ".005Z", as ".5Z" would mean half
  // a second.
  const std::string time = fmt::format("{}.{:03}Z", utcNow.Iso(), utcNow.Millisecond());
  switch (which_) {
    // fmt prints a doubled brace as one. The bodies returned without fmt have single braces.
    case WebEndpoint::ServerTime: return fmt::format(R"({{"serverTime":"{}"}})", time);
    case WebEndpoint::OnlineTime: return fmt::format(R"({{"datetime":"{}"}})", time);
    case WebEndpoint::GeoIp: return "h=local.invalid\nip=127.0.0.1\nloc=US\ntls=off\n";
    case WebEndpoint::ExchangeRate: return R"({"usd":{"eur":0.9}})";
    case WebEndpoint::Experiments: break;
  }
  return "{}";
}

void CannedEndpoint::Configure(const Record& settings) {
  ApplySettings(settings,
                {{"host", [this](const Record& host) { host_ = ReadHost(host); }},
                 {"body", [this](const Record& body) { body_ = ReadBody(body); }},
                 {"status", status_},
                 {"timeout", timesOut_},
                 {"offset_seconds", [this](const Record& offset) { offsetSeconds_ = offset.Int(); }}});
}

}  // namespace kestrow
