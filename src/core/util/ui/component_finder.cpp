/*
 * Searches the chosen screens for particles, layouts and animators, keeps handles to them, and
 * switches them in bulk. Each search replaces its earlier result, and the bulk calls act on that
 * stored result, so a search must come first and be repeated to include components added later.
 */
#include "core/util/ui/component_finder.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_particles.h"

namespace kestrow {

void ComponentFinder::FindUIParticleComponents() { uiParticles = GetAllComponents<UiParticles>(); }

void ComponentFinder::FindLayoutComponents() {
  layouts = {.verticalLayouts = GetAllComponents<ColumnLayout>(),
             .horizontalLayouts = GetAllComponents<RowLayout>(),
             .contentSizeFitters = GetAllComponents<SizeFitter>(),
             .layoutElements = GetAllComponents<OutsideLayout>(),
             .gridLayouts = GetAllComponents<GridLayout>()};
}

void ComponentFinder::FindAnimatorComponents() { animators = GetAllComponents<Animator>(); }

void ComponentFinder::SetAnimatorsEnabled(bool enabled) {
  for (const auto& animator : animators) {
    // Switches the component alone; its node stays as it is.
    if (animator) animator->SetEnabled(enabled);
  }
}

void ComponentFinder::SetFoundsActive(bool active) {
  for (const auto& effect : uiParticles) {
    // Switches the whole node, not just the effect. The handle is tested because the effect may
    // have been destroyed since the search.
    if (effect) effect->GetNode().SetActive(active);
  }
}

void ComponentFinder::DestroyAllFounds() {
  for (const auto& effect : uiParticles) {
    if (effect) effect->GetNode().Destroy();
  }
}

}  // namespace kestrow
