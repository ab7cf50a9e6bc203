#pragma once

#include <cstdint>
#include <set>
#include <utility>

namespace kestrow {

/// Software GL compiles code for each kind of draw the first time that it meets one, some ten milliseconds
/// each, and a scene's first frame would meet them all at once. While the world is out of sight, this lets
/// each frame meet at most one that is new, and holds back the draws of the others.
class WarmUp {
 public:
  /// What tells kinds of draw apart: the program or pass, and the switches and pictures' settings that it
  /// is drawn with.
  using Kind = std::pair<const void*, std::uint32_t>;

  void NextFrame() { hasMetOne_ = heldBack_ = false; }
  /// Whether the frame has held back no draw, so that the world is ready to be seen.
  bool HeldNothingBack() const { return !heldBack_; }

  /// Whether a draw of this kind may go ahead: always for a kind met before, and for a new one if this frame
  /// has met none yet. `new` adds a first meeting that the kind alone does not show, such as a picture
  /// that is still to be sent.
  bool Admits(Kind kind, bool isNew = false) {
    if (!isNew && met_.contains(kind)) return true;
    if (hasMetOne_) {
      heldBack_ = true;
      return false;
    }
    hasMetOne_ = true;
    met_.insert(kind);
    return true;
  }

 private:
  std::set<Kind> met_;
  bool hasMetOne_ = false;
  bool heldBack_ = false;
};

}  // namespace kestrow
