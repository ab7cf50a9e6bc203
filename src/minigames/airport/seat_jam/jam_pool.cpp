/*
 * Builds every pooled object up front, then lends them out by tag. SpawnFromPool places and shows
 * an object before telling it where it came from, and OnObjectDestroy uses that remembered parent
 * to put it back, hidden.
 */
#include "minigames/airport/seat_jam/jam_pool.h"

#include "engine/ui/label.h"

namespace kestrow::AirportJam::Pool {

void AirportJamIPoolObjects::OnObjectDestroy() {
  GetNode().SetActive(false).SetParent(oldParent_.Get(), Keep::LocalPose);
}

void AirportJamWordPooled::SetText(std::string_view text) const { textMesh->SetText(text); }

void Return(std::vector<Handle<Node>>& spawned) {
  // The exchange empties the caller's list before the first node is handed back.
  for (const Handle<Node>& node : std::exchange(spawned, {}))
    node->Require<IPooledObject>().OnObjectDestroy();
}

void AirportJamPoolSystem::Init() {
  poolDictionary_.clear();
  for (const AirportJamPoolData& pool : pools) {
    if (poolDictionary_.contains(pool.tag)) throw std::logic_error("two pools are tagged " + pool.tag);
    Node& holder = GetNode().AddChild(pool.tag + "Clone");
    if (pool.inCanvas) holder.Add<RectTransform>();
    auto& ring = poolDictionary_[pool.tag];
    // The copy is switched off before its template fills it in, so it is built hidden.
    const auto buildHidden = [&pool](Node& copy) { pool.build(copy.SetActive(false)); };
    while (std::ssize(ring) < pool.size) ring.emplace_back(holder.Spawn(pool.tag, buildHidden));
  }
}

Node* AirportJamPoolSystem::SpawnFromPool(std::string_view tag, const Pose& pose, Node* parent) {
  const auto found = poolDictionary_.find(tag);
  if (found == poolDictionary_.end() || found->second.empty()) return nullptr;
  auto& ring = found->second;
  Node& object = *ring.front();
  ring.pop_front();
  // Going straight to the back keeps the ring's size constant: with two objects, the third spawn
  // gives the first one again.
  ring.emplace_back(object);

  // Read before the object is moved, as SetParent would replace it.
  Node& pooledParent = *object.Parent();
  if (parent) {
    object.SetParent(parent, Keep::LocalPose);
    object.SetLocalPosition(pose.position).SetLocalEuler(pose.euler);
  } else {
    object.SetPosition(pose.position).SetEuler(pose.euler);
  }
  object.SetActive(true);
  if (auto* pooled = object.Get<IPooledObject>()) pooled->OnObjectSpawn(pooledParent);
  return &object;
}

}  // namespace kestrow::AirportJam::Pool
