#pragma once

#include "engine/scene/component.h"

namespace kestrow {

class RoadmapView;

/// Connects the roadmap to its buttons and to the bus.
class RoadmapPresenter final : public Component {
 public:
  Handle<RoadmapView> roadmapView;

  /// Again whenever the level order has changed.
  void Setup();
  /// Once.
  void Initialize();
};

}  // namespace kestrow
