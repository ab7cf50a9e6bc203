#pragma once

#include <vector>

#include "core/util/ui/layout_closer.h"
#include "engine/scene/node.h"

namespace kestrow {

class Animator;
class UiParticles;

/// Gathers the costly components of some screens, so that they can be switched all at once.
class ComponentFinder : public Component {
 public:
  std::vector<Handle<Node>> parentObjs;

  // Filled by the three searches.
  std::vector<Handle<UiParticles>> uiParticles;
  LayoutCloser::Layouts layouts;
  std::vector<Handle<Animator>> animators;

  /// On and under each of `parentObjs` in turn, hidden nodes included.
  template <class T>
  std::vector<Handle<T>> GetAllComponents() const {
    std::vector<Handle<T>> all;
    for (const Handle<Node>& parent : parentObjs) {
      for (T* found : parent->FindAll<T>(Among::All)) all.emplace_back(found);
    }
    return all;
  }

  void FindUIParticleComponents();
  void FindLayoutComponents();
  void FindAnimatorComponents();

  void DisableAnimators() { SetAnimatorsEnabled(false); }
  void EnableAnimators() { SetAnimatorsEnabled(true); }

  // These three act on the nodes of `uiParticles`.
  void HideAllFounds() { SetFoundsActive(false); }
  void ShowAllFounds() { SetFoundsActive(true); }
  void DestroyAllFounds();

 private:
  void SetAnimatorsEnabled(bool enabled);
  void SetFoundsActive(bool active);
};

}  // namespace kestrow
