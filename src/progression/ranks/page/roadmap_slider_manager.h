#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/needs/ranks.h"

namespace kestrow {

class Image;
class Label;
class RankManager;
class Slider;

/// The home page's XP bar: the rank's insignia, and the way to the next.
class RoadmapSliderManager final : public Component, public IRankBar {
 public:
  Handle<RankManager> rankManager;
  Handle<Image> iconImg;
  Handle<Slider> slider;
  Handle<Label> sliderTxt;

  void Refresh() override;

 private:
  Tween slide_;
};

}  // namespace kestrow
