#pragma once

#include "art/people/figure.h"
#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {

/// What the officer at the gate, and the crowd, make of each take-off and of a jam. The rules would run
/// without it.
class GateOfficer final : public Component {
 public:
  Handle<PlaneJamManager> manager;
  Handle<Figure> figure;

  void OnPlaneLeaving(int planesToCome);
  void OnJammed();
  void OnEnded(bool isWin);
};

}  // namespace kestrow::PlaneJam
