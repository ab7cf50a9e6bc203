#include "minigames/common/arrest/men_adder.h"

#include "art/people/rigging.h"
#include "engine/animation/constraints.h"

namespace kestrow {

void MenEvent::Hit() {
  if (hitManager) hitManager->Hit();
}

void MenEvent::Relay(Animator& animator) {
  if (relayed_) return;
  relayed_ = true;
  animator.On("Hit", *this, &MenEvent::Hit);
}

void MenAdder::AddMen(std::span<const Handle<Node>> menToAdd) const {
  for (const Handle<Node>& handle : menToAdd) {
    Node& man = *handle;
    Node& holder = GetNode().Spawn(man.name, settings.referenceObj).SetLocalPose({});
    holder.Spawn(settings.KelepceRef.name, settings.KelepceRef.build).SetLocalPose(settings.KelepceRef.pose);
    man.SetParent(holder, Keep::WorldPose);
    Animator& animator = man.GetOrAdd<Animator>();
    auto& relay = man.GetOrAdd<MenEvent>();
    relay.hitManager = settings.hitManager;
    relay.Relay(animator);
    // A man whose arms are already rigged keeps his one rig: a second would never be the one posed.
    if (!FindRig(man)) man.Spawn("Rig 1", settings.referenceObj).Add<Rig>();
  }
}

}  // namespace kestrow
