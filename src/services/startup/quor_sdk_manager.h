#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/time/date_time.h"
#include "services/remote_config/firebase_manager.h"

namespace kestrow {

class AppsFlyerManager;
class LGPDManager;

/// Starts the outside services in order, and ends the analytics session when the game quits.
class QuorSDKManager final : public Component {
 public:
  Handle<AppsFlyerManager> appsFlyerManager;
  Handle<LGPDManager> lgpdManager;  ///< Without it the device's region decides about Brazil.

  /// Empty before the main scene.
  static Handle<QuorSDKManager> Instance();

  /// Once, from the shell. Begins the session and asks for remote configuration now; the social service
  /// follows one frame later and ads three.
  void Init(FirebaseManager::ConfigCallback callback);
  /// After remote configuration has been applied.
  void InitAppflyer();

  const std::string& SessionId() const { return sessionID_; }
  /// Of the calendar day.
  bool IsFirstSession() const { return isFirstSession_; }
  /// Local time.
  DateTime GetStartTime() const { return startTime_; }
  TimeSpan SinceStart() const;

 private:
  void OnCreate() override;
  void OnQuit() override;
  Routine RunSDKAfterFrame();

  std::string sessionID_;
  DateTime startTime_;
  bool isFirstSession_ = false;
};

}  // namespace kestrow
