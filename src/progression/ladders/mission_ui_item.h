#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "progression/ladders/mission_need.h"

namespace kestrow {

class Graphic;
class Image;
class Label;

enum class MissionState {
  Complete,
  Active,
  Unmet,  ///< The current mission, which only an ad opens.
  Coming,
};

struct Mission {
  int index = 0;  ///< From 0.
  MissionState state = MissionState::Coming;
  std::optional<MissionNeed> need;
  bool hasScene = true;  ///< Without one there is nothing to play, and no button.
};

/// One card of a ladder.
class MissionUIItem final : public Component {
 public:
  Handle<Label> missionTxt;
  Handle<Node> playBtnObj, playVidBtnObj;
  Handle<Node> passivePanelObj, completePanelObj;
  Handle<Node> lockObj, currentObj;
  Handle<Graphic> seritImg;  ///< "Stripe": behind the title.
  Color passiveSeritColor, activeSeritColor;
  Handle<Image> backImg;
  std::vector<Sprite> missionBackSprites;  ///< Taken in turn.
  bool dimsWhenComplete = false;

  Handle<Node> needObj;  ///< Holds the three rows.
  Handle<Node> RankObj, GoldObj, DiamondObj;
  Handle<Image> rankImg;
  Handle<Label> goldTxt, diamondTxt;

  void Show(const Mission& mission);
  const Mission& Shown() const { return mission_; }

 private:
  void SetStateView();
  void SetNeedView();

  Mission mission_;
};

}  // namespace kestrow
