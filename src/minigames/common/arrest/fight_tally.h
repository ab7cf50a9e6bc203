#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow {

class ArrestTool;
class BatonManager;
class PepperGasManager;
class ResisterHitManager;
struct ArrestTools;

/// What a player needs to read of a fight, from the tools' own numbers, on a small plate under the level's
/// steps: a heart for each knife hit that the suspect may still land before the fight is lost, and how far
/// the tool in hand has come, the baton's blows out of its aim or the spray's share of its units. The
/// taser, which takes one release, has no count. The plate shows while a tool fights, and for a moment after
/// so that the last blow or the last heart is seen.
class FightTally final : public Component {
 public:
  Handle<ResisterHitManager> resister;
  Handle<BatonManager> baton;
  Handle<PepperGasManager> pepper;
  std::vector<Handle<ArrestTool>> tools;
  Handle<Node> plate;
  std::vector<Handle<Image>> hearts;
  Handle<Node> progress;  ///< The bar and its count; hidden for the taser.
  Handle<Slider> bar;
  Handle<Label> count;

  /// What the plate shows, 0 to 1, for the tool now in hand; none without a count.
  std::optional<float> Progress() const;
  int HeartsLeft() const;

 private:
  void OnUpdate() override;
  void Show(bool shown);
  void ShowHearts();
  void ShowProgress();

  Handle<ArrestTool> inHand_;
  float lingers_ = 0;
  bool shown_ = false;  ///< The plate may still be popping out once it is not.
  int heartsShown_ = -1;
};

/// The tally of `tools`' fights on `hud`, hidden until one starts.
FightTally& AddFightTally(Node& hud, const ArrestTools& tools);

}  // namespace kestrow
