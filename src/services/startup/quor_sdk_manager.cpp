/*
 * Opens the play session, brings up the outside services in steps, and closes the session on quit.
 * Init records the session's data, asks for remote configuration and starts a routine that spreads
 * the rest over later frames; InitAppflyer is a separate step for the caller. A non-empty
 * sessionID_ is the sign that Init has run.
 */
#include "services/startup/quor_sdk_manager.h"

#include <limits>

#include "core/persistence/data_model.h"
#include "core/util/bubble_wrap.h"
#include "engine/math/random.h"
#include "platform/platform.h"
#include "services/analytics/event_catalogue.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/attribution/facebook_manager.h"
#include "services/consent/lgpd_manager.h"
#include "services/lasting_instance.h"
#include "services/startup/quor_config.h"

namespace kestrow {
namespace {

void InitAds() {
  const QuorConfig& config = QuorConfig::GetInstance();
  AdManager::Init(config.appLovinKey, config.adUnits);
}

}  // namespace

Handle<QuorSDKManager> QuorSDKManager::Instance() { return LastingInstance<QuorSDKManager>::Get(); }

void QuorSDKManager::OnCreate() {
  // Only the instance that wins the claim starts the prefetch, so a duplicate does not repeat it.
  if (LastingInstance<QuorSDKManager>::Claim(*this) && lgpdManager) lgpdManager->StartPrefetching();
}

void QuorSDKManager::Init(FirebaseManager::ConfigCallback callback) {
  // Asked once and kept, because the test itself uses up the day's first session.
  isFirstSession_ = AmplitudeManager::isFirstSessionOfDay();
  if (isFirstSession_) ++DataModel::NumberOfActiveDays;
  sessionID_ = std::to_string(Random().Range(1000, std::numeric_limits<int>::max()));
  startTime_ = Platform::Current().clock->Now();
  // With the switch off, the callback is dropped without an answer.
  if (QuorConfig::GetInstance().firebase) FirebaseManager::Init(std::move(callback));
  StartRoutine(RunSDKAfterFrame());
}

// Each service starts in a frame of its own, and BubbleWrap wraps each start separately.
Routine QuorSDKManager::RunSDKAfterFrame() {
  co_await NextFrame();
  BubbleWrap::Execute(FacebookManager::Init);
  co_await NextFrame();
  co_await NextFrame();
  BubbleWrap::Execute(InitAds);
}

void QuorSDKManager::InitAppflyer() {
  const QuorConfig& config = QuorConfig::GetInstance();
  appsFlyerManager->Init(config.appsflyerDevKey, config.appStoreAppId);
}

TimeSpan QuorSDKManager::SinceStart() const { return Platform::Current().clock->Now() - startTime_; }

void QuorSDKManager::OnQuit() {
  // Without `Init` there was no session, and the test for the day's first one would use that day up.
  if (sessionID_.empty()) return;
  report::SessionEnd();
  AmplitudeManager::OnEndSession();
}

}  // namespace kestrow
