#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/persistence/data_model.h"
#include "platform/local/local_services.h"
#include "services/game_links.h"
#include "services/startup/quor_sdk_manager.h"
#include "support/game/call_book.h"
#include "support/game/platform_fixture.h"

namespace kestrow {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Everything that the services ask of the floors above them.
struct FakeGame : Component, ILevelFlow, ISkipItTickets, ICurrentRank, IPromotion {
  int GameContext() const override { return context; }
  void SetTimeScaleTOOne() override { Time::SetScale(1); }
  void SetSkipItTicketCount(int count) override { DataModel::OwnedSkipItCount = count; }
  void ShowSkipAdNoti() override { ++skipNotices; }
  std::string CurrentRankName() const override { return "Sergeant"; }
  bool IsRankUped() const override { return promoted; }

  int context = 0;
  int skipNotices = 0;
  bool promoted = false;
};

/// The real services over their local ports.
class ServicesFixture : public PlatformFixture {
 protected:
  ServicesFixture() { recorder_.emplace(Local().calls); }

  /// Stages the services and calls `Init`. Like the shell, it starts analytics and attribution on success.
  void Start();
  /// Starts, runs until ads are loaded, and forgets the calls so far.
  void Boot();
  /// A new run on the same data folder, not yet started.
  void Restart();
  FakeGame& LinkGame();

  LocalServices& Local() { return *platform->local; }
  void Choose(const std::string& service, std::string_view json);

  std::vector<std::string> Calls(const std::string& service, const std::string& call = "") {
    return calls_.Lines(service, call);
  }
  std::vector<std::string> Events() { return Calls("analytics", "event"); }
  std::vector<std::string> Properties() { return Calls("analytics", "property"); }
  void Forget();

  std::vector<FirebaseManager::RemoteConfigResponse> responses;

 private:
  std::optional<CallRecorder> recorder_;
  CallBook calls_{[this] { return recorder_->Take(); }};
};

}  // namespace kestrow
