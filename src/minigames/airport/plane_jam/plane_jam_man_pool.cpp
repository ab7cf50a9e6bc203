/*
 * Fills the pool once, then lends men out by colour and takes them back hidden.
 */
#include "minigames/airport/plane_jam/plane_jam_man_pool.h"

#include <stdexcept>

#include "engine/tween/tween.h"

namespace kestrow::PlaneJam {

void PlaneJamManPool::CreatePool() {
  // The counter outlives the call, so a second call makes no more men.
  for (; menCounter_ < maxColorCount; ++menCounter_) {
    stickManQueue_.Add(GetNode().Spawn("Man", Man).SetActive(false).Require<StickMan>());
  }
}

StickMan& PlaneJamManPool::GetObjectFromPool(ColorType color) {
  StickMan* idle = stickManQueue_.Take();
  if (!idle) throw std::out_of_range("every man of the pool is out");
  StickMan& man = *idle;
  man.Dress(color);
  return man;
}

void PlaneJamManPool::ResendObjectToPool(StickMan& man) {
  // A tween left running would go on changing a man who is back in the pool.
  tween::Kill(man.GetNode());
  man.GetNode().SetActive(false).SetParent(GetNode());
  man.FaceFront();
  man.Recycle();
  stickManQueue_.GiveBack(man);
}

}  // namespace kestrow::PlaneJam
