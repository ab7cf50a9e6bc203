#include "progression/ranks/page/roadmap_slider_manager.h"

#include "core/persistence/data_model.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "progression/ranks/rank_manager.h"

namespace kestrow {

void RoadmapSliderManager::Refresh() {
  slide_.Kill();
  const RankData& rank = rankManager->CurrentRank();
  const std::int64_t xp = DataModel::XP;
  const int target = rankManager->NextRank().xpToActivate;
  iconImg->sprite = rank.icon;
  // A lower rank can be past its target too: not all XP is followed by a promotion at once.
  if (target < xp && &rank == &rankManager->rankData.back()) {
    slider->SetValue(1);
    sliderTxt->SetText("Completed!");
    return;
  }
  sliderTxt->SetText(fmt::format("{}/{}", xp, target));
  slide_ = tween::Slide(*slider, xp < target ? static_cast<float>(xp) / target : 1, 1);
}

}  // namespace kestrow
