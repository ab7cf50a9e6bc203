#pragma once

#include <vector>

#include "platform/local/local_context.h"
#include "platform/time/clock.h"
#include "platform/web/canned_endpoint.h"

namespace kestrow {

/// Answers for the endpoints that have not been given a host, so that by default nothing leaves the machine.
/// Any other address goes to the network.
class LocalWeb final : public Web {
 public:
  LocalWeb(LocalContext context, const Clock& clock, Http& network);

  std::string UrlOf(WebEndpoint endpoint) const override;
  void Send(HttpRequest request, Answer answer) override;

  std::vector<CannedEndpoint> endpoints;

 private:
  void FailAfter(float seconds, const std::string& error, const Answer& answer);

  LocalContext context_;
  const Clock& clock_;
  Http& network_;
};

}  // namespace kestrow
