#include "minigames/airport/plane_jam/plane_jam_man_pool.h"

#include "engine/tween/tween.h"

namespace kestrow::PlaneJam {

void PlaneJamManPool::CreatePool() {
  for (; menCounter_ < maxColorCount; ++menCounter_) {
    stickManQueue_.emplace_back(GetNode().Spawn("Man", Man).SetActive(false).Require<StickMan>());
  }
}

StickMan& PlaneJamManPool::GetObjectFromPool(ColorType color) {
  StickMan& man = *stickManQueue_.at(0);
  stickManQueue_.pop_front();
  man.colorType = color;
  man.dressed.Fire(color);
  return man;
}

void PlaneJamManPool::ResendObjectToPool(StickMan& man) {
  tween::Kill(man.GetNode());
  man.GetNode().SetActive(false).SetParent(GetNode());
  man.FaceFront();
  man.isGone = man.inPlane = false;
  man.waitingPointID = StickMan::kNoSlot;
  man.Path.clear();
  stickManQueue_.emplace_back(man);
}

}  // namespace kestrow::PlaneJam
