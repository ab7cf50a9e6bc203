#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/platform.h"

namespace kestrow {

/// Lets a button open a page in the device's browser.
class LinkOpener : public Component {
 public:
  std::string url;

  void OpenURLEvent() { Platform::Current().device.OpenLink(url); }
};

}  // namespace kestrow
