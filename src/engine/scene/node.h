#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/large_pages.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace kestrow {

class Scene;

/// Which nodes a search looks at.
enum class Among { Active, All };
/// Which pose stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

/// Fills in a node that is not yet active. A function of this type is a template: each `Spawn` clones it.
using NodeTemplate = std::function<void(Node&)>;

/// A named place in a scene's tree, which owns its children and components. Pointers and references
/// to nodes and components are good until the frame ends; keep a Handle for longer.
class Node final : public Object {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  /// From large pages, beside its components and lists, so that a walk over many nodes seldom misses the
  /// processor's cache of page addresses.
  static void* operator new(std::size_t bytes) { return large_pages::Take(bytes, alignof(Node)); }
  static void operator delete(void* memory) { large_pages::Give(memory, sizeof(Node), alignof(Node)); }

  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31, for physics masks. Children added later inherit it.

  // ---- Tree

  /// Under an active parent the child is active at once, and so is each component added to it.
  Node& AddChild(std::string childName, const Pose& pose = {});
  /// Adds a child that is built and wired before any of its hooks runs.
  Node& Spawn(std::string childName, const NodeTemplate& build);

  /// Null for the root of a scene.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// A null parent makes it a root of its own scene. It becomes the last child.
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  void SetParent(Node& parent, Keep keep = Keep::WorldPose) { SetParent(&parent, keep); }
  /// True of the node itself, too.
  bool IsWithin(const Node& ancestor) const;
  /// How many ancestors it has.
  int Depth() const { return Parent() ? Parent()->Depth() + 1 : 0; }

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);

  Scene& GetScene() const { return *scene_; }
  /// "Hud/Buttons/PlayButton".
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  // ---- Life

  /// The hooks of everything that this turns on or off fire inside the call.
  Node& SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Itself and every ancestor.
  bool IsActive() const { return active_; }
  /// Whether a system overlay has stopped this node's scene.
  bool IsSuspended() const;

  /// Near the end of this frame, after the late hooks.
  void Destroy();
  void DestroyNow();

  // ---- Components. `T` may be a base class or an interface.

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Throws, naming the node, when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <std::derived_from<Component> T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  using List = std::vector<std::unique_ptr<T>, LargePageAllocator<std::unique_ptr<T>>>;

  const List<Component>& Components() const { return components_; }

  // ---- Searching: this node first, then its descendants in hierarchy order. Among::Active skips the
  // descendants that are switched off, so it also serves while a scene is being built.

  std::vector<Node*> Subtree(Among among = Among::Active);
  Node* FindNamed(std::string_view wanted, Among among = Among::All);
  Node* FindTagged(std::string_view wanted, Among among = Among::Active);
  /// Like FindNamed, but throws when there is none.
  Node& Named(std::string_view wanted);

  template <class T>
  std::vector<T*> FindAll(Among among = Among::Active) {
    std::vector<T*> all;
    for (const Node* node : Subtree(among)) {
      for (const auto& component : node->components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    }
    return all;
  }

  template <class T>
  T* Find(Among among = Among::Active) {
    const Node* node = FindFirst([](const Node& each) { return each.Get<T>() != nullptr; }, among);
    return node ? node->Get<T>() : nullptr;
  }

  /// Differs whenever a component was added or removed, or a node left its parent, anywhere: what was
  /// found on a node or above it can be kept until then.
  static std::uint64_t TreeVersion() { return treeVersion_; }

  /// This node first, then its ancestors, active or not.
  template <class T>
  T* FindUpwards() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->FindUpwards<T>();
  }

  // ---- Transform. Unqualified names are in world space. Euler angles are degrees in [0, 360).

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  /// Angles that were set as Euler angles read back as set, wrapped.
  Vec3 LocalEuler() const;
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalRotation(Quat rotation);
  Node& SetLocalEuler(Vec3 degrees);
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
  Node& SetLocalPose(const Pose& pose);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const;
  /// The product of the scales down to here; exact only where no rotation lies between uneven scales.
  Vec3 Scale() const;
  Node& SetPosition(Vec3 position);
  Node& SetRotation(Quat rotation);
  Node& SetEuler(Vec3 degrees);
  Node& LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Asks for the memory that writing the local pose reaches, ahead of the write: one who writes many nodes
  /// that have long gone unread then waits for them all at once instead of for each in turn.
  void PrefetchPose() const { __builtin_prefetch(&localPosition_, 1); }

  const Mat4& WorldMatrix() const {
    if (moved_) Recompute();
    return worldMatrix_;
  }
  /// Differs whenever the world pose may have changed, for those who cache something made from it.
  unsigned PoseVersion() const {
    WorldMatrix();
    return poseVersion_;
  }

 private:
  friend class Component;
  friend class Scene;
  friend class Scenes;

  Node(std::string name, Scene& scene) : name(std::move(name)), scene_(&scene) {}

  Component& Attach(std::unique_ptr<Component> component);
  void Release(Component& component);
  std::unique_ptr<Node> Detach();
  void UpdateActive();
  void SpreadActive(std::vector<Component*>& affected);
  void Collect(std::vector<Node*>& nodes, Among among);
  Node* FindFirst(const std::function<bool(const Node&)>& matches, Among among);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void MarkMoved();
  void Recompute() const;

  static inline std::uint64_t treeVersion_ = 0;

  Scene* scene_;
  Node* parent_ = nullptr;  ///< For a root, the scene's hidden top node.
  bool activeSelf_ = true;
  bool active_ = false;
  bool building_ = false;  ///< Held inactive while its template or its scene's builder runs.
  bool dying_ = false;

  // What writing a local pose and marking a subtree moved reach, on one cache line of its own: an animated
  // crowd writes thousands of nodes a frame, long after their last reading, and each line more is a trip
  // to memory.
  alignas(64) Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable bool moved_ = true;  ///< When set, it is set on every descendant too.
  bool hasEulerAsSet_ = true;
  List<Node> children_;
  List<Component> components_;  ///< After the children, so as to die before them.

  Vec3 eulerAsSet_;
  mutable unsigned poseVersion_ = 0;
  mutable Mat4 worldMatrix_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace kestrow
