#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrow {

class Image;

/// The row of league tiers, lit up to the player's own. A tap on one shows its name.
class RankRoadMap final : public Component {
 public:
  std::vector<Handle<Image>> ranks;
  std::vector<Handle<Node>> shines;
  std::vector<Handle<Node>> rankNames;

  void OnShow();
  void SetRanks();
  void ShowNameButtonEVENT(int index) { OpenName(index == lastOpenedName_ ? -1 : index); }

 private:
  void OnCreate() override { OnShow(); }
  void OpenName(int index);

  int lastOpenedName_ = -1;
};

}  // namespace kestrow
