#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/calls/param.h"

namespace kestrow {

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
};

/// Tells which campaign brought the player, and is told what came of it. Its parameters are all texts.
class Attribution {
 public:
  using ConversionListener = std::function<void(const std::string& data)>;

  virtual ~Attribution() = default;

  virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener listener) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void Start() = 0;
  /// Accepted before `Start` too.
  virtual void SendEvent(const std::string& name, const Params& params) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Params& params) = 0;

  /// The service's own diagnostic log.
  virtual void LogCallback(const std::string& callback, const std::string& data) = 0;
  /// The fields that have a value. Data that cannot be read gives none.
  virtual std::map<std::string, std::string> ParseConversionData(const std::string& data) const = 0;
};

}  // namespace kestrow
