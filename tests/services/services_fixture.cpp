#include "services/services_fixture.h"

#include <fmt/format.h>

#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "services/analytics/amplitude_manager.h"
#include "services/service_events.h"
#include "services/services_nodes.h"

namespace kestrow {
namespace {

struct WithKind {
  std::string operator()(const std::string& text) const { return "'" + text + "'"; }
  std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
  std::string operator()(float number) const { return fmt::format("{}f", number); }
  std::string operator()(double number) const { return fmt::format("{}d", number); }
  template <class T>
  std::string operator()(const std::vector<T>& list) const {
    return fmt::format("[{}]", fmt::join(list, " "));
  }
  std::string operator()(auto plain) const { return fmt::format("{}", plain); }
};

std::string Describe(const OutgoingCall& call) {
  std::vector<std::string> params;
  for (const auto& [name, value] : call.params) params.push_back(name + "=" + std::visit(WithKind(), value));
  return params.empty() ? call.name : fmt::format("{}({})", call.name, fmt::join(params, ", "));
}

}  // namespace

void ServicesFixture::Start() {
  Localizator::InitializeLocalizator();
  Scenes::Open("Main", BuildServices);
  QuorSDKManager::Instance()->Init([this](const FirebaseManager::RemoteConfigResponse& response) {
    responses.push_back(response);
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
  recorder_.reset();
  Reopen();
  recorder_.emplace(Local().calls);
  calls_.clear();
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

std::vector<std::string> ServicesFixture::Calls(const std::string& service, const std::string& call) {
  for (OutgoingCall& made : recorder_->Take()) calls_.push_back(std::move(made));
  std::vector<std::string> lines;
  for (const OutgoingCall& made : calls_) {
    if (made.service != service || (!call.empty() && made.call != call)) continue;
    lines.push_back((call.empty() ? made.call + (made.name.empty() ? "" : " ") : "") + Describe(made));
  }
  return lines;
}

void ServicesFixture::Forget() {
  recorder_->Take();
  calls_.clear();
  logged.clear();
}

}  // namespace kestrow
