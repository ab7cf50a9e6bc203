/*
 * Creates the service nodes in the main scene and returns the QuorSDKManager, already wired to its
 * helpers, for the caller to start.
 */
#include "services/services_nodes.h"

#include "core/util/server_time_service.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/web/web.h"
#include "services/ads/gadsme_ads_bootstrap.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/consent/lgpd_manager.h"
#include "services/notifications/local_noti_manager.h"
#include "services/rating/quor_rate_me.h"
#include "services/startup/quor_sdk_manager.h"

namespace kestrow {

QuorSDKManager& BuildServices(Scene& mainScene) {
  // The clock's address is set here, since the component gets it from outside.
  mainScene.AddRoot("ServerTimeService").Add<ServerTimeService>().remoteURL =
      Platform::Current().web.UrlOf(WebEndpoint::ServerTime);
  mainScene.AddRoot("LocalNotiManager").Add<LocalNotiManager>();
  mainScene.AddRoot("QuorRateMe").Add<QuorRateMe>();
  mainScene.AddRoot("[GadsmeAdsBootstrap]").Add<GadsmeAdsBootstrap>();

  Node& node = mainScene.AddRoot("QuorSDKManager");
  QuorSDKManager& sdk = node.Add<QuorSDKManager>();
  // Both helpers share the manager's node. InitAppflyer uses the first handle without testing it,
  // so it has to be filled; the second may stay empty.
  sdk.appsFlyerManager = node.Add<AppsFlyerManager>();
  sdk.lgpdManager = node.Add<LGPDManager>();
  return sdk;
}

}  // namespace kestrow
