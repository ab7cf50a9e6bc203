/*
 * Polls the network at intervals and shows or hides the panel, unless a start-up failure holds it
 * up.
 */
#include "shell/network/internet_checker.h"

#include "engine/frame/time.h"
#include "platform/platform.h"

namespace kestrow {

void InternetChecker::ShowStartUpFailure() {
  startUpFailed_ = true;
  NoInternetPanel->SetActive(true);
  startUpFailed.Fire();
}

void InternetChecker::OnUpdate() {
  // The first poll also waits a full interval, and until then Status reports NotRachable.
  if (counter_ < checkDuration) {
    counter_ += Time::PhysicsStep();
    return;
  }
  counter_ = 0;
  const bool reachable = Platform::Current().device.IsNetworkReachable();
  status_ = reachable ? CheckStatus::Reachable : CheckStatus::NotRachable;
  NoInternetPanel->SetActive(!reachable || startUpFailed_);
}

}  // namespace kestrow
