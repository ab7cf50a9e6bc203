#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/current.h"
#include "platform/crash/crash_reporter.h"
#include "platform/device/desktop.h"
#include "platform/device/device.h"
#include "platform/files/data_folder.h"
#include "platform/http/http.h"
#include "platform/store/key_value_store.h"
#include "platform/time/clock.h"

namespace kestrow {

// Each port's header is included only by those who use it.
class AdNetwork;
class Analytics;
class AppAnalytics;
class Attribution;
class Billboards;
class LocalServices;
class Notifications;
class RatePrompt;
class RemoteConfig;
class Social;
class Web;

struct PlatformOptions {
  std::filesystem::path dataFolder;  ///< Empty for the player's own.
  std::unique_ptr<Clock> clock;      ///< Empty for the system's.
  Desktop desktop;                   ///< `Desktop::Real()` for a game in a window.
};

/// Everything that a phone would supply. Whoever composes the game owns the one Platform, and the static
/// facades borrow it: `Platform::Current().clock->Now()`.
class Platform : public CurrentInstance<Platform> {
 public:
  /// Throws FatalError when the data folder, the save file or the services' settings cannot be used.
  explicit Platform(PlatformOptions options);
  ~Platform();

  /// Counts the platforms that this process has made: each begins a new run of the game.
  static int RunNumber();

  DataFolder files;
  KeyValueStore store;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Http> http;  ///< The real network. The game goes through `web`.

  /// What stands behind the ports below. The game itself sees only the ports.
  std::unique_ptr<LocalServices> local;
  CrashReporter& crashes;
  Device& device;
  Web& web;
  RemoteConfig& remoteConfig;
  Analytics& analytics;
  AppAnalytics& appAnalytics;
  Attribution& attribution;
  Social& social;
  AdNetwork& ads;
  Billboards& billboards;
  Notifications& notifications;
  RatePrompt& ratePrompt;
};

/// Where a static facade keeps its state: one T for the run, made at first use and afresh in the next run,
/// so that nothing read from one save is ever written to another.
template <class T>
T& RunState() {
  static T state;
  static int run = Platform::RunNumber();
  if (run != Platform::RunNumber()) {
    run = Platform::RunNumber();
    state = T();
  }
  return state;
}

}  // namespace kestrow
