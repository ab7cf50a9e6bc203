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
  /// The fight's parts that the plate reads, and the plate's own, which `AddFightTally` builds and gives
  /// once; none of them changes as the level runs.
  struct Settings {
    Handle<ResisterHitManager> resister;    ///< Whose hits take the hearts.
    Handle<BatonManager> baton;             ///< Counted in blows.
    Handle<PepperGasManager> pepper;        ///< Counted as a share of its units.
    std::vector<Handle<ArrestTool>> tools;  ///< Every tool whose fight shows the plate, the two above too.
    Handle<Node> plate;                     ///< Hidden while no tool fights.
    std::vector<Handle<Image>> hearts;      ///< As many as the hits that lose the fight.
    Handle<Node> progress;                  ///< The bar and its count; hidden for the taser.
    Handle<Slider> bar;                     ///< From 0 to 1, the `Progress` of the tool in hand.
    Handle<Label> count;  ///< On the bar: the baton's blows out of its aim, "3/10", or the spray's "30%".
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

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
