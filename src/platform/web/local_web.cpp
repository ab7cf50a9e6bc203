/*
 * Routes each request by its address. Unknown addresses go straight to the real network; a known
 * endpoint is logged, then fails, goes to its configured host or gets a canned reply through the
 * `answers` queue.
 */
#include "platform/web/local_web.h"

#include <algorithm>

namespace kestrow {

LocalWeb::LocalWeb(LocalContext context, const Clock& clock, Http& network)
    : context_(context), clock_(clock), network_(network) {
  using enum WebEndpoint;
  // UrlOf uses the enum's number as an index, so this order must match its values.
  for (const WebEndpoint which : {ServerTime, GeoIp, Experiments, OnlineTime, ExchangeRate}) {
    endpoints.emplace_back(which);
  }
}

std::string LocalWeb::UrlOf(WebEndpoint endpoint) const {
  return endpoints.at(static_cast<int>(endpoint)).Url();
}

void LocalWeb::Send(HttpRequest request, Answer answer) {
  const auto endpoint = std::ranges::find(endpoints, request.url, &CannedEndpoint::Url);
  if (endpoint == endpoints.end()) return network_.Send(std::move(request), std::move(answer));
  // Neither the address nor the headers are logged: they may hold keys.
  context_.calls.Add({"web", request.body ? "post" : "get", endpoint->Name()});
  // Tested before the host, so an unreachable device also stops requests that would go to a real
  // one.
  if (!context_.device.IsNetworkReachable()) return FailAfter(0, "the network is unreachable", answer);
  if (endpoint->HasHost()) return network_.Send(std::move(request), std::move(answer));
  if (endpoint->TimesOut()) return FailAfter(request.timeout, "the request timed out", answer);
  // The reply is built when the queue runs it, with the clock and settings of that moment. It
  // keeps a pointer into `endpoints`, which must not be resized meanwhile.
  context_.answers.Next([this, canned = &*endpoint, answer] { answer(canned->Reply(clock_.UtcNow())); });
}

void LocalWeb::FailAfter(float seconds, const std::string& error, const Answer& answer) {
  // The cast drops a part of a frame.
  const int frames = static_cast<int>(seconds * kFramesPerSecond);
  context_.answers.After(frames, [error, answer] { answer({.error = error}); });
}

}  // namespace kestrow
