/*
 * Declares a device whose answers come from plain members, which settings can replace while the
 * game runs. Actions go to the call log and to the borrowed functions of a Desktop, so the same
 * class serves both a run off screen and one on a real desktop.
 */
#pragma once

#include <string>

#include "platform/calls/call_log.h"
#include "platform/device/desktop.h"
#include "platform/device/device.h"
#include "platform/files/data_folder.h"
#include "platform/local/settings.h"

namespace kestrow {

/// A mid-range phone that is always online, whatever the computer's own network does.
class LocalDevice final : public Device, public Configurable {
 public:
  LocalDevice(CallLog& calls, const DataFolder& files, Desktop desktop);

  void Vibrate(Haptic effect) override;
  void OpenLink(const std::string& url) override;
  void MoveToBackground() override;
  void SetClipboard(const std::string& text) override;
  /// What the game last put there.
  const std::string& Clipboard() const { return clipboard_; }

  // Comes from the Desktop given at construction, unless settings have replaced the language or
  // region since.
  SystemLocale Locale() const override { return desktop_.locale; }
  std::string AppVersion() const override { return version_; }
  std::string Id() const override { return id_; }
  int MemoryMegabytes() const override { return memoryMegabytes_; }
  int SmallestScreenWidthDp() const override { return widthDp_; }
  bool IsNetworkReachable() const override { return reachable_; }

  void Configure(const Record& settings) override;

 private:
  CallLog& calls_;
  std::string id_;
  Desktop desktop_;
  std::string version_;
  // A copy of its own, so Clipboard works without a desktop clipboard and ignores what other
  // programs put there.
  std::string clipboard_;
  int memoryMegabytes_ = 4096;
  // Below the 600 at which IsTablet turns true, so the default is a phone; a width_dp of 600 makes
  // it a tablet.
  int widthDp_ = 392;
  bool reachable_ = true;
};

}  // namespace kestrow
