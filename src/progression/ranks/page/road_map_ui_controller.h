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

  bool introducing_ = false;  ///< The captain has been sent to speak of the page since it opened.
};

}  // namespace kestrow
