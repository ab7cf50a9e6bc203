#pragma once

#include "shell/needs/need.h"

namespace kestrow {

class IRace : public Need<IRace> {
 public:
  /// Restores the race's view on the home page.
  virtual void Init() = 0;
  /// One more level has been played.
  virtual void IncreaseCurrentCount() = 0;
  /// Offers a race if one is due, and says whether it did. The panel then calls
  /// `MainPageManager::OnPlayAction`.
  virtual bool ShowStarterPanel() = 0;
  virtual void HideStarterPanel() = 0;
};

}  // namespace kestrow
