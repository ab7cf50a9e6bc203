#pragma once

#include <string>

namespace kestrow {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

struct SystemLocale {
  std::string language = "en";  ///< ISO 639-1, lower case.
  std::string region = "US";    ///< ISO 3166-1; empty when the device has none.
};

/// The phone itself.
class Device {
 public:
  virtual ~Device() = default;

  virtual void Vibrate(Haptic effect) = 0;
  /// Only http and https links are opened: their targets come from remote configuration.
  virtual void OpenLink(const std::string& url) = 0;
  virtual void MoveToBackground() = 0;
  /// A failure goes unreported.
  virtual void SetClipboard(const std::string& text) = 0;

  virtual SystemLocale Locale() const = 0;
  virtual std::string AppVersion() const = 0;
  /// The same in every run of one installation.
  virtual std::string Id() const = 0;
  virtual int MemoryMegabytes() const = 0;
  virtual int SmallestScreenWidthDp() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  bool IsTablet() const { return SmallestScreenWidthDp() >= 600; }
};

}  // namespace kestrow
