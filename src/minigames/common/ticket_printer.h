#pragma once

#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/base/event.h"

namespace kestrow {

/// The handheld printer that prints a fine and hands it over: it pops up, prints with the "Pos" cue, and the
/// ticket slides off to the side before it all puts itself away. The pull-over, the car ticket and the number
/// plates print with it; a level that wants to know when it is over listens to `closed`.
class PullOverSlipController final : public Component {
 public:
  /// What its builder gives it once it has made the printer and the ticket, which it owns; all required.
  struct Settings {
    Handle<Node> postMachine;       ///< The printer; it pops in to the scale it was built with.
    Handle<Node> slipChild;         ///< The ticket, which slides off the printer as it is handed over.
    Handle<Animator> slipAnimator;  ///< "Idle", and "SlipAnimation" as the ticket feeds out; on `slipChild`.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// As the printer puts itself away: the pull-over's decisions come back then.
  Event<> closed;

  void ResetSlip();
  /// A printer that is not in the scene's view (its node inactive) grows but never prints or closes.
  void ActivateSlip();
  void SlipAnimation();
  void CloseSlip();

 private:
  std::optional<Vec3> builtScale_;
};

/// A printer with its ticket, hidden, for a camera that looks along the pose's +z: give it a pose about 0.9
/// in front of the camera and a little below the middle of the view.
PullOverSlipController& AddTicketPrinter(Node& parent, const Pose& pose);

}  // namespace kestrow
