#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/pose_mixer.h"

namespace kestrow {

struct PlayOptions {
  /// Where to start, in passes: 0.5 is half-way. Without it, a state that is already playing goes on
  /// undisturbed, unless it has run to its end.
  std::optional<float> from;
  /// Without it, the lowest layer that has the state.
  std::optional<int> layer;
};

/// Plays a graph's states on the nodes under its own, whose pose in its first frame is their rest pose.
///
///     Animator& animator = officer.Add<Animator>(graph);
///     animator.On("ShakeCam", level, &Level::ShakeCam);
///     animator.CrossFade("Uppercut", 0.05f);
///
/// Unknown states, parameters and events are harmless. Disabling it holds the pose. Hiding its node takes it
/// back to its default state and parameters; while hidden it ignores Play, CrossFade and SetTrigger.
class Animator final : public Component {
 public:
  explicit Animator(AnimationGraph graph = {}) : player_(std::move(graph)) {}
  /// For a prop with a single motion, which becomes the state "Default".
  explicit Animator(SharedClip clip)
      : Animator(AnimationGraph({{.name = "Default", .clip = std::move(clip)}})) {}

  float speed = 1;            ///< Never runs backwards.
  bool unscaledTime = false;  ///< Ignores the time scale, as UI over a paused game must.
  /// Poses it only every that many frames, with the time of those between: for figures seen small, whose
  /// neighbours take the frames between, so that the work is spread evenly.
  int posedEvery = 1;

  // ---- Setting up

  /// Starts afresh with the new graph's default states.
  void SetGraph(AnimationGraph graph);
  /// The same, but the parameters keep the values that they have been set to.
  void SetGraphKeepingParameters(AnimationGraph graph);
  const AnimationGraph& Graph() const { return player_.Graph(); }
  /// Plays this, from `from` passes in, now and whenever the node is shown. Works while hidden too.
  void SetDefaultState(std::string_view state, float from = 0);
  /// Call after adding nodes that the clips key, if the animator has already played.
  void Rebind() { mixer_.Rebind(); }

  /// Says what a Track::Value drives. `rest` is its value while no clip keys it.
  void Bind(std::string property, std::function<void(float)> write, float rest = 0);
  /// `Bind("alpha", group, &CanvasGroup::alpha)`. The field's present value is its rest.
  template <std::derived_from<Object> T>
  void Bind(std::string property, T& owner, float T::*field) {
    const auto write = [owner = Handle<T>(owner), field](float value) {
      if (owner) (*owner).*field = value;
    };
    Bind(std::move(property), write, owner.*field);
  }

  /// Listens to a clip event until `owner` is destroyed. `listener` is a method of the owner or a callback,
  /// and takes the event's number or nothing. Each event fires once per pass, after the pose is written.
  template <std::derived_from<Object> T, class Listener>
  void On(std::string event, T& owner, Listener listener) {
    if constexpr (std::is_invocable_v<Listener>) {
      events_[std::move(event)].Add(owner, [listener](float) mutable { listener(); });
    } else {
      events_[std::move(event)].Add(owner, std::move(listener));
    }
  }
  /// For a callback that captures only values and handles.
  template <class Callback>
  void On(std::string event, Callback callback) {
    On(std::move(event), *this, std::move(callback));
  }

  // ---- Playing

  void Play(std::string_view state, const PlayOptions& options = {}) { CrossFade(state, 0, options); }
  /// The outgoing state plays on, events and all, until it has faded.
  void CrossFade(std::string_view state, float seconds, const PlayOptions& options = {});
  /// The fade lasts this fraction of the outgoing state's length.
  void CrossFadeNormalized(std::string_view state, float fraction, const PlayOptions& options = {});

  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { player_.Set(name, 0); }
  void SetBool(std::string_view name, bool value) { player_.Set(name, value); }
  void SetInt(std::string_view name, int value) { player_.Set(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value) { player_.Set(name, value); }

  /// 1 unless set. What a layer leaves goes to the layer below, and from there to the rest pose.
  void SetLayerWeight(int layer, float weight) { mixer_.layerWeights.at(layer) = Clamp01(weight); }

  /// Moves on, writes the pose and fires what was passed. The engine does this every frame; call it to pose
  /// a model at once, as for a picture.
  void Advance(float seconds);

  // ---- Asking. During a cross-fade the current state is the incoming one.

  bool GetBool(std::string_view name) const { return player_.Get(name) != 0; }
  int GetInt(std::string_view name) const { return RoundToInt(player_.Get(name)); }
  float GetFloat(std::string_view name) const { return player_.Get(name); }

  bool HasState(std::string_view state) const { return FindState(state).has_value(); }
  float LayerWeight(int layer) const { return mixer_.layerWeights.at(layer); }
  bool IsFading(int layer = 0) const { return player_.IsFading(layer); }
  /// Empty on a layer without states.
  std::string_view CurrentState(int layer = 0) const;
  /// Passes played. It counts on beyond 1, loop or not.
  float NormalizedTime(int layer = 0) const { return player_.Passes(layer); }
  /// Seconds for one pass at a speed of 1.
  float CurrentLength(int layer = 0) const { return player_.CurrentLength(layer); }
  /// Likewise; 0 for an unknown state.
  float ClipLength(std::string_view state) const;

 private:
  friend class AnimationSystem;

  void OnEnable() override;
  void OnHide() override;
  void OnDisable() override;

  std::optional<int> FindState(std::string_view state, std::optional<int> layer = {}) const;
  void Announce(const StatePlayer::Cue& cue);

  StatePlayer player_;
  PoseMixer mixer_;
  std::map<std::string, Event<float>> events_;
  int restarts_ = 0;
  bool posed_ = false;  ///< Since it was last enabled.
  float owed_ = 0;      ///< Seconds not yet played, while `posedEvery` skips frames.
  unsigned turn_ = 0;   ///< Which of the frames it is posed in.
};

}  // namespace kestrow
