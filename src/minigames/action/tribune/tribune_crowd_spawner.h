#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "minigames/action/tribune/seating_plan.h"
#include "minigames/action/tribune/tribune_fan.h"

namespace kestrow::tribune {

/// Seats a fan in every place of the stand, from a pool under its own node, which must be active.
class TribuneCrowdSpawner final : public Component {
 public:
  NodeTemplate fanTemplate;  ///< Gives its node a TribuneFan.
  SeatingOptions seating;
  /// Every fan of the build is in their seat, by a build or a rebuild; a rebuild's fans are new ones.
  Event<> seated;

  /// `combo` may be null.
  void Build(const TribuneLevelData& levelData, const TribuneJerseyCombo* combo, int intruderCount,
             TribuneFan::CaughtCallback onFanCaught);
  /// Hides every fan, and keeps them for the next build.
  void Clear();
  /// Repeats the last build with new fans, as after a change of the template.
  void ClearAndRebuild();
  void DestroyAllFans();

  /// Row by row, from the front.
  const std::vector<Handle<TribuneFan>>& Fans() const { return spawnedFans_; }
  int TotalFans() const { return std::ssize(spawnedFans_); }
  bool HasBuilt() const { return last_.has_value(); }

 private:
  struct Order {
    int rows, cols;
    std::optional<TribuneJerseyCombo> combo;
    int intruderCount;
    TribuneFan::CaughtCallback onFanCaught;
  };

  void Seat(const Order& order);
  void GrowPool(int size);

  std::vector<Handle<TribuneFan>> spawnedFans_;
  std::optional<Order> last_;
};

}  // namespace kestrow::tribune
