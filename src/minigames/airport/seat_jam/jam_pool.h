#pragma once

#include <deque>
#include <map>

#include "engine/scene/node.h"

namespace kestrow {
class Label;
}

namespace kestrow::AirportJam::Pool {

// The tags of the pool.
inline constexpr char kGround[] = "Ground", kChair[] = "Chair", kChar[] = "Char";
inline constexpr char kSkyModel[] = "SkyModel", kClouds[] = "Clouds", kWord[] = "Word";
inline constexpr char kPlaneFront[] = "PlaneFront", kPlaneMiddle[] = "PlaneMiddle";
inline constexpr char kPlaneBack[] = "PlaneBack", kPlaneWing[] = "PlaneWing";

class IPooledObject {
 public:
  /// It has been placed and shown. `pooledParent` is where it was until then.
  virtual void OnObjectSpawn(Node& pooledParent) = 0;
  /// Goes back there, and hides.
  virtual void OnObjectDestroy() = 0;

 protected:
  ~IPooledObject() = default;
};

/// A tile, a chair or a piece of scenery, and the base of whatever else is pooled.
class AirportJamIPoolObjects : public Component, public IPooledObject {
 public:
  void OnObjectSpawn(Node& pooledParent) override { oldParent_ = pooledParent; }
  void OnObjectDestroy() override;

 private:
  Handle<Node> oldParent_;
};

/// A row's number or a seat's letter.
class AirportJamWordPooled final : public AirportJamIPoolObjects {
 public:
  Handle<Label> textMesh;

  void SetText(std::string_view text) const;
};

/// Takes back all of them, and empties the list.
void Return(std::vector<Handle<Node>>& spawned);

struct AirportJamPoolData {
  std::string tag;
  NodeTemplate build;
  int size = 1;
  bool inCanvas = false;  ///< The copies wait under a UI rect.
};

/// Everything that a mission shows, made once for the scene. Each tag is a ring that never grows: one object
/// too many is the oldest again, taken from wherever it is.
class AirportJamPoolSystem final : public Component {
 public:
  std::vector<AirportJamPoolData> pools;

  /// Throws for a tag that is listed twice.
  void Init();
  /// `pose` is in the parent's space, or without one in the world's. Null for an unknown tag.
  Node* SpawnFromPool(std::string_view tag, const Pose& pose = {}, Node* parent = nullptr);

 private:
  std::map<std::string, std::deque<Handle<Node>>, std::less<>> poolDictionary_;
};

}  // namespace kestrow::AirportJam::Pool
