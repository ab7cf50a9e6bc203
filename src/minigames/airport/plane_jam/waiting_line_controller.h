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

/// The slots between the grid and the gate. It sends on whoever can board, and loses the level when every
/// slot holds someone who cannot.
class WaitingLineController final : public Component {
 public:
  Handle<PlaneLevel> planeLevel;
  std::vector<WaitingPoint> pointList;
  std::vector<WaitingPoint> ExtraPointList;
  std::vector<Handle<Node>> extraPointObjects;  ///< Each plays its effect when it is shown.

  std::vector<Handle<StickMan>> waitingManList;  ///< In the order of their arrival.

  Event<> jammed;  ///< The level is about to be lost.

  /// Null when all are reserved.
  const WaitingPoint* NextEmptyPoint() const;
  void ChangePoint(int id, bool isFulling, ColorType color);
  /// Frees his slot, and takes him out of the line if he is in it.
  void Release(StickMan& man);
  /// Sends him from his slot to the gate plane, if that has a chair for him.
  bool TryBoard(StickMan& man);

  void CheckPlane();
  void ExtraSpace();
  void Reset();

 private:
  bool IsJammed() const;
};

}  // namespace kestrow::PlaneJam
