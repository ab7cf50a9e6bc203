#pragma once

#include "core/persistence/data_model.h"
#include "platform/local/local_services.h"
#include "shell/flow/level_manager.h"
#include "shell/home/home_slots.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/needs/calendar.h"
#include "shell/needs/inventory.h"
#include "shell/needs/ranks.h"
#include "support/game/call_book.h"
#include "support/game/platform_fixture.h"

namespace kestrow {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The features that the home screen calls, each writing down what it was asked.
struct FakeFeatures : Component, IPopup, IRankUp, ICalendar, IRanks, IInventory, IInventoryTabs {
  void ShowPopup() override { asked.emplace_back("popup"); }
  void OnCloseButtonEvent() override { PopupManager::Instance()->OnActivePopupEnded(); }
  void RankUp() override { asked.emplace_back("rank up"); }
  void StopRankup() override {}
  void OnOpenDailyAttendance() override { asked.emplace_back("calendar"); }

  RankLook CurrentRankLook() const override { return {}; }
  RankLook OldRankLook() const override { return {}; }
  void SetRankXPs(const std::vector<int>&) override {}
  void SetRankIndex() override { DataModel::RankIndex = 3; }
  void GiveRankGifts(bool) override { asked.emplace_back("gifts"); }
  void ReduceRank() override {}

  void SetSkinPrices() override {}
  void OnSelectEvent(int tab, int item, bool) override {
    asked.push_back(fmt::format("select {} {}", tab, item));
  }
  void OnButtonClick(int) override {}
  void SetTabLockState(int tab, bool isLocked) override { locks.at(tab) = isLocked; }
  void SetLockedButtons() override { shownLocks = locks; }

  std::vector<std::string> asked;
  std::array<bool, 4> locks{}, shownLocks{};
};

/// The real home screen with the captain and the level manager, and nothing else of the shell.
class HomeFixture : public PlatformFixture {
 protected:
  /// Builds it from the save as it is by now, and shows it. The fake is the wheel's popup.
  void OpenHome();
  /// By pointer.
  void TapNode(std::string_view name);
  void PressBack();
  static Node& Named(std::string_view name);

  HomeSlots home;
  Handle<FakeFeatures> features;
  CallRecorder recorder{platform->local->calls};
  CallBook calls{[this] { return recorder.Take(); }};
};

}  // namespace kestrow
