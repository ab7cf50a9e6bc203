#pragma once

#include <functional>
#include <string>

#include "platform/calls/param.h"

namespace kestrow {

/// The social network's app events.
class Social {
 public:
  virtual ~Social() = default;

  virtual bool IsInitialized() const = 0;
  /// `onComplete` runs whether or not it worked. `onHideGame` tells when the service's own UI covers the
  /// game.
  virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void LogAppEvent(const std::string& name, const Params& params) = 0;
};

}  // namespace kestrow
