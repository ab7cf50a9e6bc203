/*
 * Binds each widget of the panel to the cheat it performs. What should be set up once is done at
 * creation, and the rest is filled in after each correct password. The Init helpers turn a plain
 * handler into the callback that a widget expects: they unpack the value, parse text where a
 * number is needed, and report whether it was accepted. The token comes separately over the event
 * bus, and refreshes its own widget.
 */
#include "debug/cheat/cheat_manager.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/text/text_helpers.h"
#include "debug/cheat/cheat_actions.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/notifications/local_noti_manager.h"
#include "services/service_events.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow::cheat {
namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

/// A handler that returns nothing takes every value.
template <class Handler, class... Value>
bool Accepts(const Handler& handler, Value... value) {
  // decltype only inspects the call without making it, so the handler runs once, in the branch
  // that is chosen.
  if constexpr (std::is_void_v<decltype(handler(value...))>) {
    handler(value...);
    return true;
  } else {
    return handler(value...);
  }
}

// The number is shown as text and parsed again on each press. Text that does not parse is refused
// without calling the handler; otherwise the handler's own answer decides.
void InitNumber(CheatElement& widget, int current, auto handler) {
  widget.Init(std::to_string(current), [handler](const CheatValue& text) {
    const std::optional<int> number = Helper::ParseInteger(std::get<std::string>(text));
    return number && Accepts(handler, *number);
  });
}

/// For a switch or a dropdown.
template <class T>
void InitChoice(CheatElement& widget, T current, auto handler) {
  // T is both the type shown and the type read back, so it must suit the control: int for a
  // dropdown, bool for a switch.
  widget.Init(current, [handler](const CheatValue& value) { return Accepts(handler, std::get<T>(value)); });
}

// The value that comes with the press is ignored. `shown` matters only to a widget that displays
// one, such as the token's.
void InitButton(CheatElement& widget, Action handler, const CheatValue& shown = {}) {
  widget.Init(shown, [handler](const CheatValue&) { return Accepts(handler); });
}

// Binds the tab, which leaves a handler that takes just the item number and passes on whether it
// was accepted.
auto Selects(InventoryEnums::Tab tab) {
  return [tab](int item) { return CheatActions::Select(tab, item); };
}

}  // namespace

void CheatManager::OnCreate() {
  // Subscribed at creation and not when the panel is shown, so a token that arrives earlier is
  // already in token_ by then.
  QuorBus::Subscribe(FirebaseEvents::ON_GET_FIREBASE_TOKEN, this, &CheatManager::OnGetToken);
  // This dropdown and the next are set up here only, so giving the password again does not reset
  // their choice, as it does for the widgets filled in OnShow.
  InitChoice(*loopLevel, 0, [this](int type) { return OnLoopLevelChange(type); });
  InitChoice(*notiDropDown, 0, [this](int index) { byPassNotiIndex_ = NotificationTrigger{index}; });
  appsflyerSandBoxBtn->clicked.Add(*this, &CheatManager::OnSandboxBtnClick);
}

void CheatManager::OnShow() {
  InitSavedValues();
  InitToken();
  InitSwitches();
  InitButtons();
  InitDebuggerButton();
  ShowSandbox();
}

void CheatManager::InitSavedValues() {
  InitNumber(*levelIndex, DataModel::CurrentLevel, [this](int n) { return actions->SetLevel(n); });
  InitNumber(*crimeLevelIndex, DataModel::CurrentCrimeLevel,
             [](int n) { CheatActions::SetCrimeLevel(n, "OnCrimeLevelIndexChange"); });
  InitNumber(*rankUI, DataModel::RankIndex, [this](int n) { return actions->SetRank(n); });
  InitNumber(*characterIndex, DataModel::SelectedCharacter, Selects(InventoryEnums::kCharacters));
  InitNumber(*dogIndex, DataModel::SelectedDog, Selects(InventoryEnums::kDogs));
  InitNumber(*carIndex, DataModel::SelectedCar, Selects(InventoryEnums::kCars));
  InitNumber(*gunIndex, DataModel::SelectedGun, Selects(InventoryEnums::kGuns));
  // The setters for diamonds, gold and tickets return nothing, so any number that parses is
  // accepted.
  InitNumber(*diamond, DataModel::DiamondCount, [this](int n) { actions->SetDiamonds(n); });
  InitNumber(*gold, DataModel::GoldCount, [this](int n) { actions->SetGold(n); });
  InitNumber(*ticket, DataModel::OwnedSkipItCount, CheatActions::SetTickets);
}

void CheatManager::InitToken() {
  // token_ is only what the widget displays. The handler copies the member itself, so editing the
  // displayed text does not change what is copied.
  InitButton(*firebaseToken, std::bind_front(&CheatManager::OnFirebaseChange, this), token_);
}

void CheatManager::InitSwitches() {
  InitChoice(*enableLogger, false, [this](bool on) { ingamedebug->SetActive(on); });
  // bool is spelled out so that the type of the saved field cannot become T, which std::get looks
  // for in the variant.
  InitChoice<bool>(*byPassToggle, DataModel::ByPassNoti, [](bool on) { DataModel::ByPassNoti = on; });
  InitChoice<bool>(*canLogNotiToggle, DataModel::CanLogNoti, [](bool on) { DataModel::CanLogNoti = on; });
}

void CheatManager::InitButtons() {
  InitButton(*checkNotiBtn, [this] { TestNotification(LocalNotiEvents::ON_CHECK_NOTIFICATION); });
  InitButton(*byPassNotiBtn, [this] { TestNotification(LocalNotiEvents::ON_BYPASS_NOTIFICATION); });
  InitButton(*showSuccess, [this] { Succeed(); });
  InitButton(*showFail, [this] { Fail(); });
  InitButton(*resetData, CheatActions::WipeAndQuit);
  InitButton(*close, [this] { panel->SetActive(false); });
}

void CheatManager::InitDebuggerButton() {
  Log::Info("[CheatManager] showMaxDebugger is null: {}", TrueOrFalse(!showMaxDebugger));
  // Returns before the handle is used; the other widgets have been set up by then, and the sandbox
  // label still follows.
  if (!showMaxDebugger)
    return Log::Error("[CheatManager] showMaxDebugger field is NOT assigned in Inspector!");
  InitButton(*showMaxDebugger, OnShowMaxDebugger);
}

void CheatManager::OnGetToken(const std::string& token) {
  token_ = token;
  // Init can be repeated, so the new token replaces the displayed one even if the panel has
  // already been filled.
  InitToken();
}

void CheatManager::OnFirebaseChange() const {
  Platform::Current().device.SetClipboard(token_);
  InGameNotiManager::instance->ShowMessage("Token Copied");
}

bool CheatManager::OnLoopLevelChange(int levelType) {
  if (!actions->LoopLevel(levelType)) return false;
  // The order was changed just above, so the level that loads now already follows it. A refused
  // type has returned by here, with the current level untouched and the panel still open.
  CheatActions::StartLevel();
  panel->SetActive(false);
  return true;
}

void CheatManager::TestNotification(std::string_view eventKey) const {
  LocalNotiManager& notifications = *LocalNotiManager::Instance();
  // The event below is published whether or not permission had been granted.
  if (!notifications.IsPermissionAuthorized()) notifications.RequestPermission();
  QuorBus::Publish(eventKey, byPassNotiIndex_);
}

// The try covers the whole body, so a std::exception thrown by the ad calls ends up in the log and
// does not leave the button's handler.
void CheatManager::OnShowMaxDebugger() try {
  Log::Info("[CheatManager] OnShowMaxDebugger CALLED");
  const bool initialised = AdManager::IsAdSdkInitialized();
  Log::Info("[CheatManager] MaxSdk.IsInitialized: {}", TrueOrFalse(initialised));
  if (!initialised) return Log::Warning("[CheatManager] MaxSdk is NOT initialized, cannot show debugger");
  Log::Info("[CheatManager] Calling ShowMediationDebugger NOW");
  AdManager::ShowMediationDebugger();
  Log::Info("[CheatManager] ShowMediationDebugger call completed");
} catch (const std::exception& error) {
  Log::Error("[CheatManager] Exception: {}", error.what());
}

void CheatManager::OnSandboxBtnClick() {
  DataModel::IsSandboxForAppsflyer = !DataModel::IsSandboxForAppsflyer;
  // Called after the flip, as it reads the saved value again to write the label.
  ShowSandbox();
  // Turkish: "You must restart the game!"
  InGameNotiManager::instance->ShowMessage("<color=red>OYUNU BAŞTAN BAŞLATMALISIN!</color>");
}

void CheatManager::ShowSandbox() {
  sandboxTxt->SetText(fmt::format("Appsflyer Sandbox: {}", TrueOrFalse(DataModel::IsSandboxForAppsflyer)));
}

}  // namespace kestrow::cheat
