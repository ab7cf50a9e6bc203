#pragma once

#include "engine/scene/component.h"
#include "progression/ranks/rank_table.h"

namespace kestrow {

class MainPageManager;

/// Pays each rank's gifts once, and asks for the ceremony.
class RankDataManager final : public Component {
 public:
  Handle<MainPageManager> mainPage;

  void OnOpenEvent(const std::vector<RankGift>& gifts, int index);

 private:
  void FlyTotals(int gold, int diamonds);
};

}  // namespace kestrow
