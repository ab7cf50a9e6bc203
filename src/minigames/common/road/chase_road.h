#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Keeps a few pieces of scenery round whoever watches a long road, so that the whole of it is never built:
/// slot k lies at local z `start + length * k` and shows piece k mod n, for the n slots from the one that
/// the watcher left behind `behind` ago. It lays them from where the watcher is, not from how far it has
/// come, so a camera put back to the start for a replay finds the road there too.
class RollingRoad final : public Component {
 public:
  struct Settings {
    std::vector<Handle<Node>> pieces;  ///< Each one stretch of `length` along +z from its pose.
    float start = 0;                   ///< Local z of slot 0.
    float length = 72;                 ///< Of a piece, along +z.
    /// How far back a piece still stands once the watcher has passed its end: the sun is behind the
    /// camera, and what stands there casts its shadow into the picture.
    float behind = 24;
    int slots = 0;  ///< The road's end, in slots: the last n of them stay as the watcher goes on. 0: none.
    Handle<Node> watcher;  ///< Whom the pieces keep round: the camera.
  };

  explicit RollingRoad(Settings given) : settings(std::move(given)) {}
  Settings settings;

  /// The slot that the first of the pieces laid lies in.
  int FirstSlot() const { return first_; }
  /// Lays the pieces round the watcher now, as each frame does.
  void Lay();

 private:
  void OnEnable() override { Lay(); }
  void OnLateUpdate() override { Lay(); }
  int WantedFirst() const;

  int first_ = -1;
};

/// A chase's road: an avenue through town from `from` to `town`, then a road between fields to the end of
/// the chase and beyond. Each is a few pieces of 72 units that `RollingRoad` keeps round `watcher`.
struct ChaseRoadOptions {
  int lanes = 4;
  float pavement = 4;
  int seed = 1;            ///< Each piece of the town, and of the fields, takes one of its own from it on.
  float from = 0;          ///< Where the town begins, behind the start, with a cross street closing it.
  float town = 0;          ///< Where the fields begin: rounded up to the end of a piece of the town.
  float billboardGap = 0;  ///< Along the town's pieces, from half of it on; 0 for none.
  int billboardSide = 1;   ///< +1 the right (+x), -1 the left.
};

struct ChaseRoad {
  Node& avenue;  ///< The town's pieces, its closed end and its clouds, which keep ahead of the camera.
  RollingRoad& town;
  RollingRoad& fields;
};

ChaseRoad AddChaseRoad(Node& parent, std::string name, Node& watcher, const ChaseRoadOptions& options);

}  // namespace kestrow
