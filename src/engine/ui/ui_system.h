#pragma once

#include "engine/base/current.h"
#include "engine/ui/pointer/pointer_dispatch.h"

namespace kestrow {

class Canvas;
class LayoutRule;

/// The engine's side of the UI. Games use `Ui` (ui.h).
class UiSystem : public CurrentInstance<UiSystem> {
 public:
  /// Has the renderer paint the UI.
  UiSystem();

  void Enlist(Handle<Canvas> canvas) { canvases_.push_back(canvas); }
  void Enlist(Handle<LayoutRule> rule) { rules_.push_back(rule); }

  /// The running ones, oldest first.
  std::vector<Canvas*> RootCanvases() const;
  /// Fits the canvases to the screen and applies every running layout rule.
  void Layout();

  PointerDispatch pointer;

 private:
  std::vector<Handle<Canvas>> canvases_;
  std::vector<Handle<LayoutRule>> rules_;
};

}  // namespace kestrow
