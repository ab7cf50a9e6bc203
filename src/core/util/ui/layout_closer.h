#pragma once

#include <vector>

#include "engine/ui/layout/layouts.h"

namespace kestrow {

/// Lets layout settle for a moment after its node is shown, and then switches it off for good.
class LayoutCloser : public Component {
 public:
  struct Layouts {
    std::vector<Handle<ColumnLayout>> verticalLayouts;
    std::vector<Handle<RowLayout>> horizontalLayouts;
    std::vector<Handle<SizeFitter>> contentSizeFitters;
    std::vector<Handle<OutsideLayout>> layoutElements;
    std::vector<Handle<GridLayout>> gridLayouts;
  };

  Layouts layouts;
  float closeDuration = 1;  ///< Scaled seconds. Hiding the node starts the wait afresh.

 private:
  void OnEnable() override;
  Routine Close();

  bool isClosed_ = false;
  RoutineHandle closing_;
};

}  // namespace kestrow
