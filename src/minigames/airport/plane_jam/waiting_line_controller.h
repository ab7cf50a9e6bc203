#pragma once

#include "minigames/airport/plane_jam/stick_man.h"

namespace kestrow::PlaneJam {

class PlaneLevel;

/// A slot of the waiting line.
struct WaitingPoint {
  int PointID = 0;  ///< Its place in `pointList`, for an extra slot once that is open.
  Vec3 position;
  bool isFulling = false;                 ///< A man has reserved it.
  bool isFull = false;                    ///< And he stands there.
  ColorType colorType = ColorType::None;  ///< His.
};

/// What the scene gives the line, once, as it builds the puzzle from its records. The scene builds and owns
/// the pads.
struct WaitingLineSettings {
  Handle<PlaneLevel> planeLevel;
  /// The slots open from the start, free, their `PointID`s counting from 0 in their order.
  std::vector<WaitingPoint> pointList;
  /// The slots that the extra space booster opens, free, their `PointID`s counting on from the last of those.
  std::vector<WaitingPoint> ExtraPointList;
  /// Their pads, hidden until the booster shows them; each plays its effect when it is shown.
  std::vector<Handle<Node>> extraPointObjects;
};

/// The slots between the grid and the gate. It sends on whoever can board, and loses the level when every
/// slot holds someone who cannot.
class WaitingLineController final : public Component {
 public:
  void Configure(WaitingLineSettings given);
  WaitingLineSettings settings;

  Event<> jammed;  ///< The level is about to be lost.

  /// The slots open now, as the men reserve and take them: the settings' own, and the booster's once it is
  /// used.
  const std::vector<WaitingPoint>& pointList() const { return pointList_; }
  /// Those who stand in their slot for a plane of their colour, in the order of their arrival.
  const std::vector<Handle<StickMan>>& waitingManList() const { return waitingManList_; }

  /// Null when all are reserved.
  const WaitingPoint* NextEmptyPoint() const;
  void ChangePoint(int id, bool isFulling, ColorType color);
  /// Frees his slot, and takes him out of the line if he is in it.
  void Release(StickMan& man);
  /// Sends him from his slot to the gate plane, if that has a chair for him.
  bool TryBoard(StickMan& man);
  /// He stands in the slot that he reserved.
  void Occupy(const StickMan& man) { pointList_.at(man.waitingPointID()).isFull = true; }
  /// He waits in his slot for a plane of his colour, and the line sends on whoever can board.
  void Wait(StickMan& man);

  void CheckPlane();
  void ExtraSpace();
  void Reset();

 private:
  bool IsJammed() const;

  std::vector<WaitingPoint> pointList_;
  std::vector<Handle<StickMan>> waitingManList_;
};

}  // namespace kestrow::PlaneJam
