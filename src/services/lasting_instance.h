#pragma once

#include "engine/scene/scenes.h"

namespace kestrow {

/// The one component of type T that outlives its scene.
template <class T>
class LastingInstance {
 public:
  static Handle<T> Get() { return instance_; }

  /// For `OnCreate`. The first to ask becomes the instance; a later one destroys its node and gets false.
  static bool Claim(T& component) {
    if (instance_) {
      component.SetEnabled(false);
      component.GetNode().Destroy();
      return false;
    }
    instance_ = component;
    Scenes::KeepAcrossScenes(component.GetNode());
    return true;
  }

  /// Gives the instance, on a new node of that name when there is none.
  static T& GetOrCreate(const std::string& nodeName) {
    return instance_ ? *instance_ : Scenes::All().front()->AddRoot(nodeName).template Add<T>();
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace kestrow
