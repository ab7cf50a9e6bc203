#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Opens and closes the rank page, which is its own node. The captain explains it the first time.
class RoadMapUIController final : public Component {
 public:
  Event<> shown;

  void OnButtonOpen();
  void OnButtonClose();

 private:
  void OnEnable() override { shown.Fire(); }
};

}  // namespace kestrow
