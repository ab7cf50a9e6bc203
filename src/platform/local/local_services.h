#pragma once

#include <map>
#include <string>

#include "platform/ads/local_ad_network.h"
#include "platform/ads/local_billboards.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/local_attribution.h"
#include "platform/analytics/local_social.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/device/local_device.h"
#include "platform/notifications/local_notifications.h"
#include "platform/rating/local_rate_prompt.h"
#include "platform/remote_config/local_remote_config.h"
#include "platform/web/local_web.h"

namespace kestrow {

/// The stand-ins for every outside service, with which the game plays without a network (docs/services.md).
class LocalServices {
 public:
  /// Reads services.json in the data folder, if it is there. A mistake in it throws FatalError.
  LocalServices(DataFolder& files, KeyValueStore& store, const Clock& clock, Http& network, Desktop desktop);

  /// Chooses outcomes of the named service, at any time. Throws RecordError for a bad name or field.
  void Configure(const std::string& service, const Record& settings);

  CallLog calls;
  AnswerQueue answers;
  LocalDevice device;
  LocalCrashReporter crashes{calls};

 private:
  LocalContext context_;

 public:
  LocalRemoteConfig remoteConfig{context_};
  LocalAnalytics analytics{context_};
  LocalAppAnalytics appAnalytics{calls};
  LocalAttribution attribution{context_};
  LocalSocial social{context_};
  LocalAdNetwork ads{context_};
  LocalNotifications notifications{context_};
  LocalRatePrompt ratePrompt{context_};
  LocalBillboards billboards;
  LocalWeb web;

 private:
  std::map<std::string, Configurable*> ByName();
  void ReadSettings(const Record& file);
};

}  // namespace kestrow
