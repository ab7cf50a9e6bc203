#pragma once

#include <string>

#include "platform/http/http.h"

namespace kestrow {

enum class WebEndpoint { ServerTime, GeoIp, Experiments, OnlineTime, ExchangeRate };

/// The web as the game uses it: a few endpoints, whose hosts are settings.
///
///     web.Send({.url = web.UrlOf(WebEndpoint::GeoIp), .timeout = 2}, OnAnswer);
class Web : public Http {
 public:
  virtual std::string UrlOf(WebEndpoint endpoint) const = 0;
};

}  // namespace kestrow
