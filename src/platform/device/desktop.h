#pragma once

#include <functional>
#include <string>

#include "platform/device/device.h"

namespace kestrow {

/// What the computer that runs the game lends to the local device. As made here it lends nothing, so a run
/// off screen is the same on every machine and opens no browser.
struct Desktop {
  SystemLocale locale;
  std::function<void(const std::string& url)> openBrowser;
  std::function<void()> minimiseWindow;
  std::function<void(const std::string& text)> setClipboard;

  /// The user's locale, browser and clipboard, and the game's window.
  static Desktop Real();
};

}  // namespace kestrow
