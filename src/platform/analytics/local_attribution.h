/*
 * Declares an attribution service built on the local context, which gives it the call log and the
 * answer queue. It can also be configured, so a settings record can reach it through the same
 * interface as the other local services.
 */
#pragma once

#include "platform/analytics/attribution.h"
#include "platform/local/local_context.h"
#include "platform/local/settings.h"

namespace kestrow {

/// Logs its calls, and reports once after `Start` that the install came from no campaign.
class LocalAttribution final : public Attribution, public Configurable {
 public:
  explicit LocalAttribution(LocalContext context) : context_(context) {}

  void Init(const std::string& devKey, const std::string& appId, ConversionListener listener) override;
  void SetCustomerUserId(const std::string& id) override;
  void Start() override;
  void SendEvent(const std::string& name, const Params& params) override;
  void LogAdRevenue(const AdRevenue& revenue, const Params& params) override;
  void LogCallback(const std::string& callback, const std::string& data) override;
  std::map<std::string, std::string> ParseConversionData(const std::string& data) const override;

  void Configure(const Record& settings) override;

 private:
  // The defaults let a call that has neither a name nor parameters be passed on with one argument.
  void Send(const std::string& call, const std::string& name = "", const Params& params = {});

  // A struct of references, so the copy shares the log and the queue, and both must outlive this
  // object.
  LocalContext context_;
  ConversionListener listener_;
  // JSON text and not a map, in the string form that ParseConversionData takes.
  std::string conversionData_ = R"({"af_status":"organic"})";
  std::string throwingCall_;
};

}  // namespace kestrow
