/*
 * Hooks the UI painter up to the renderer, and keeps the canvases and layout rules that a layout
 * pass goes through.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_rule.h"
#include "engine/ui/paint/painter.h"

namespace kestrow {

UiSystem::UiSystem() {
  // The three callbacks share this painter and keep it alive; the UiSystem itself holds no pointer
  // to it.
  const auto painter = std::make_shared<UiPainter>();
  Renderer::Current().paintInWorld = [painter](const Camera& camera) { painter->DrawWorld(camera); };
  Renderer::Current().paintOverlay = [painter] { return painter->DrawOverlays(); };
  Renderer::Current().meetOverlayKinds = [painter] { painter->MeetKindsOfDraw(); };
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (const Handle<Canvas>& canvas : canvases_) {
    // A handle may have become null since the last Layout. A canvas nested in another has a
    // different root and is left out.
    if (canvas && canvas->IsRunning() && &canvas->Root() == canvas.Get()) roots.push_back(canvas.Get());
  }
  return roots;
}

void UiSystem::Layout() {
  // Clearing out null handles first lets the loops below use each one unchecked.
  std::erase(canvases_, nullptr);
  std::erase(rules_, nullptr);
  for (const Handle<Canvas>& canvas : canvases_) canvas->FitScreen();

  std::vector<LayoutRule*> running;
  for (const Handle<LayoutRule>& rule : rules_) {
    if (rule->IsRunning()) running.push_back(rule.Get());
  }
  ApplyLayoutRules(std::move(running));
}

}  // namespace kestrow
