/*
 * Simulates an attribution service whose calls go through Send, which either logs them or throws,
 * as the settings choose. Init stores the listener, and Start later hands it the conversion data
 * from the settings, so Init has to come first for the data to arrive. ParseConversionData turns
 * such data back into named texts.
 */
#include "platform/analytics/local_attribution.h"

#include <stdexcept>
#include <utility>

namespace kestrow {
namespace {

std::string TextOf(const Record& value) { return value.IsText() ? value.Text() : value.Dump(); }

}  // namespace

void LocalAttribution::Init(const std::string&, const std::string& appId, ConversionListener listener) {
  // Sending comes first, so an init that is set to throw stores no listener.
  Send("init", appId);
  listener_ = std::move(listener);
}

void LocalAttribution::SetCustomerUserId(const std::string& id) { Send("customer_id", id); }

void LocalAttribution::Start() {
  Send("start");
  context_.answers.Next([this] {
    // The listener is taken out before it is called, so a second Start reports nothing unless Init
    // has supplied a new one. The data is read only now, so settings changed since Start still
    // count.
    if (const ConversionListener listener = std::exchange(listener_, nullptr)) listener(conversionData_);
  });
}

void LocalAttribution::SendEvent(const std::string& name, const Params& params) {
  Send("event", name, params);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const Params& params) {
  Params all = {{"monetization_network", revenue.monetizationNetwork},
                {"mediation_network", revenue.mediationNetwork},
                {"currency", revenue.currency},
                {"revenue", revenue.revenue}};
  // Appended and not merged: a caller's own "currency" would stand beside the one above.
  all.insert(all.end(), params.begin(), params.end());
  Send("ad_revenue", "", all);
}

void LocalAttribution::LogCallback(const std::string& callback, const std::string& data) {
  Send("log", callback, {{"data", data}});
}

std::map<std::string, std::string> LocalAttribution::ParseConversionData(const std::string& data) const {
  std::map<std::string, std::string> fields;
  try {
    for (const auto& [name, value] : Record::Parse(data, "conversion data").Fields()) {
      if (value.Exists()) fields[name] = TextOf(value);
    }
  } catch (const RecordError&) {
    // One unreadable part discards everything, including the fields already collected.
    return {};
  }
  return fields;
}

void LocalAttribution::Configure(const Record& settings) {
  const auto setThrowingCall = [this](const Record& call) {
    throwingCall_ =
        call.Choice<std::string>({{"none", ""}, {"init", "init"}, {"start", "start"}, {"event", "event"}});
  };
  ApplySettings(settings, {{"conversion", [this](const Record& data) { conversionData_ = TextOf(data); }},
                           {"throws", setThrowingCall}});
}

void LocalAttribution::Send(const std::string& call, const std::string& name, const Params& params) {
  // The throw comes before the log entry, so a failed call leaves no trace there. Customer ids, ad
  // revenue and callbacks cannot be chosen to fail.
  if (call == throwingCall_) throw std::runtime_error("the attribution call \"" + call + "\" failed");
  context_.calls.Add({"attribution", call, name, params});
}

}  // namespace kestrow
