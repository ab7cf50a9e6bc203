/*
 * Starts the social service and sends it events for ads, levels and quitting. `Init` activates the
 * app at once when the service is already up, and otherwise leaves `Activate` to be called back.
 * The events share `Send`, which drops them without a log entry while the service isn't
 * initialized.
 */
#include "services/attribution/facebook_manager.h"

#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "platform/analytics/social.h"
#include "platform/platform.h"
#include "services/attribution/ad_impression.h"

namespace kestrow {
namespace {

Social& SocialService() { return Platform::Current().social; }

void Activate() {
  // Also runs as the callback of `Init`, so it has to ask whether the start has worked.
  if (!SocialService().IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
  SocialService().ActivateApp();
  SocialService().SetAdvertiserTrackingEnabled(true);
}

void Send(const std::string& name, const Params& params) {
  if (SocialService().IsInitialized()) SocialService().LogAppEvent(name, params);
}

}  // namespace

void FacebookManager::Init() {
  if (SocialService().IsInitialized()) return Activate();
  // Game time stands still while the service hides the game. Afterwards the scale becomes 1,
  // whatever it was before.
  SocialService().Init(Activate, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void FacebookManager::SendAdImpressionEvent(const AdInfo& impression) {
  Send(kAdImpressionEvent, AdImpressionParams(impression));
}

void FacebookManager::SendLevelEvent(int level) { Send("level_completion", {{"level", level}}); }

void FacebookManager::SendAdEvent(const std::string& adType) { Send("ad_request", {{"ad_type", adType}}); }

void FacebookManager::SendQuitTimeEvent(int start, int end) {
  Send("game_quit_time", {{"time", fmt::format("{}_{}", start, end)}});
}

}  // namespace kestrow
