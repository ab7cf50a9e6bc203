#pragma once

#include "platform/analytics/social.h"
#include "platform/local/local_context.h"
#include "platform/local/settings.h"

namespace kestrow {

/// Logs its calls. It has no UI of its own, so it hides the game only when its settings say so.
class LocalSocial final : public Social, public Configurable {
 public:
  explicit LocalSocial(LocalContext context) : context_(context) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) override;
  void ActivateApp() override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void LogAppEvent(const std::string& name, const Params& params) override;

  void Configure(const Record& settings) override;

 private:
  void ReportGameShown(bool shown);

  LocalContext context_;
  std::function<void(bool)> onHideGame_;
  bool initialized_ = false;
  bool initFails_ = false;
  bool initThrows_ = false;
};

}  // namespace kestrow
