/*
 * Switches a rider's rig weights and limb colliders, and builds the rider of a seat when he is
 * first asked for, then keeps him.
 */
#include "minigames/action/moto/rider_seats.h"

namespace kestrow::MotoLevel {

void RigGroup::SetRigDatas(bool on) const {
  const float weight = on ? 1 : 0;
  for (const Handle<Rig>& layer : rig) layer->weight = weight;
  for (const Handle<TwoBoneIk>& each : ik) {
    each->weight = each->targetPositionWeight = each->targetRotationWeight = each->hintWeight = weight;
  }
}

void Rider::SetLimbsSolid(bool solid) const {
  for (const Handle<Collider>& limb : limbs) limb->SetEnabled(solid);
}

void RiderSeats::Configure(std::vector<Handle<Node>> seats, Build build) {
  seats_ = std::move(seats);
  // An empty slot for each seat, so that both lists share an index; configuring again forgets
  // riders already built.
  riders_.assign(seats_.size(), std::nullopt);
  build_ = std::move(build);
}

const Rider& RiderSeats::RiderIn(int index) {
  // Throws on an index out of range, a negative one too, which the cast makes huge.
  std::optional<Rider>& rider = riders_.at(static_cast<std::size_t>(index));
  if (!rider) rider = build_(Seat(index), index);
  return *rider;
}

void RiderSeats::ForEachBuilt(const std::function<void(const Rider&)>& visit) const {
  for (const std::optional<Rider>& rider : riders_) {
    if (rider) visit(*rider);
  }
}

}  // namespace kestrow::MotoLevel
