/*
 * Builds the local services around one shared call log and answer queue, then applies the settings
 * file to them. Settings are routed by service name through a table of configurable objects, both
 * for the file at startup and for later calls to Configure.
 */
#include "platform/local/local_services.h"

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

constexpr const char* kSettingsFile = "services.json";

}  // namespace

LocalServices::LocalServices(DataFolder& files, KeyValueStore& store, const Clock& clock, Http& network,
                             Desktop desktop)
    : calls(files.PathOf("calls.jsonl")),
      device(calls, files, std::move(desktop)),
      context_{calls, answers, device, files},
      billboards(calls, store),
      web(context_, clock, network) {
  // Runs after the services are constructed, since the settings are written straight into them.
  // Without a file they keep their defaults.
  try {
    const auto json = files.Read(kSettingsFile);
    if (json) ReadSettings(Record::Parse(*json, files.PathOf(kSettingsFile).string()));
  } catch (const std::runtime_error& error) {
    // std::system_error derives from runtime_error, so a file that cannot be read ends here as
    // well.
    throw FatalError(error.what());
  }
}

void LocalServices::Configure(const std::string& service, const Record& settings) {
  const auto services = ByName();
  if (services.contains(service)) return services.at(service)->Configure(settings);
  std::string names;
  // The map is sorted, so the list in the message is alphabetical: "ads, analytics, attribution"
  // and so on.
  for (const auto& known : services) names += (names.empty() ? "" : ", ") + known.first;
  settings.Fail("there is no service \"" + service + "\"; expected one of " + names);
}

std::map<std::string, Configurable*> LocalServices::ByName() {
  // Pointers to members of this object, valid only as long as it lives.
  std::map<std::string, Configurable*> services = {
      {"device", &device},         {"remote_config", &remoteConfig},
      {"analytics", &analytics},   {"attribution", &attribution},
      {"social", &social},         {"ads", &ads},
      {"billboards", &billboards}, {"notifications", &notifications},
      {"rate_prompt", &ratePrompt}};
  // Endpoints join under the names they give themselves, so a new one can be configured without a
  // change here.
  for (CannedEndpoint& endpoint : web.endpoints) services[endpoint.Name()] = &endpoint;
  return services;
}

void LocalServices::ReadSettings(const Record& file) {
  for (const auto& [name, settings] : file.Fields()) {
    // "remote" is no service, and Configure would reject it; it holds values for the remote
    // configuration.
    if (name != "remote") Configure(name, settings);
  }
  // Applied after the loop wherever it stands in the file, so the overrides follow the
  // remote_config service's own settings.
  for (const auto& [key, value] : file["remote"].Fields()) remoteConfig.Override(key, value);
}

}  // namespace kestrow
