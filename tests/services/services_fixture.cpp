/*
 * Runs the services over local ports and can replay a whole run of the game. Start stages them and
 * keeps every config answer, Boot carries them past loading and drops the calls made so far, and
 * Restart reopens the same data for another Start or Boot.
 */
#include "services/services_fixture.h"

#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "services/analytics/amplitude_manager.h"
#include "services/service_events.h"
#include "services/services_nodes.h"

namespace kestrow {

void ServicesFixture::Start() {
  Localizator::InitializeLocalizator();
  Scenes::Open("Main", BuildServices);
  QuorSDKManager::Instance()->Init([this](const FirebaseManager::RemoteConfigResponse& response) {
    responses.push_back(response);
    // A failed answer is still counted above, but it carries no config to read a key from.
    if (!response.isSuccess) return;
    AmplitudeManager::InitSDK(response.remoteConfig->at("amplitude_key").Text());
    QuorSDKManager::Instance()->InitAppflyer();
  });
}

void ServicesFixture::Boot() {
  Start();
  QuorBus::Publish(AdBusEvents::FIRST_LOAD_REWARDED);
  RunFrames(15);
  Forget();
}

void ServicesFixture::Restart() {
  for (const Scene* scene : Scenes::All()) {
    for (Node* node : scene->Roots()) {
      if (node != &root) node->DestroyNow();
    }
  }
  // The recorder hangs on the old ports' calls, so it goes before Reopen and is made anew on the
  // new ones.
  recorder_.reset();
  Reopen();
  recorder_.emplace(Local().calls);
  calls_.Forget();
  responses.clear();
}

FakeGame& ServicesFixture::LinkGame() {
  FakeGame& game = root.Add<FakeGame>();
  GameLinks::Current() = {game, game, game, game};
  return game;
}

void ServicesFixture::Choose(const std::string& service, std::string_view json) {
  Local().Configure(service, Record::Parse(json, service));
}

void ServicesFixture::Forget() {
  calls_.Forget();
  logged.clear();
}

}  // namespace kestrow
