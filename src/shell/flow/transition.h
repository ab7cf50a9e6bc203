#pragma once

#include <string_view>

#include "core/events/singleton.h"

namespace kestrow {

class Animator;
class CharacterSelection;
class LevelManager;

namespace EndPanelEvents {
// Both carry a bool: whether the next unload transition belongs to a replay.
inline constexpr std::string_view FAIL_SCREEN_REPLAY = "FailScreenReplay";
inline constexpr std::string_view ON_LEVEL_END_SCREEN = "OnLevelEndScreen";
}  // namespace EndPanelEvents

/// The curtain behind which every level is loaded and left.
class Transition final : public Singleton<Transition> {
 public:
  /// What happens while the screen is covered.
  enum class LoadType {
    Load,
    Unload,
    Catch,
    Crime,  ///< Nothing.
    ForcedLoad,
    OperationBomb,
    OperationShoot,
    OperationTribune,
    Show,  ///< Nothing.
  };

  Handle<Node> animObj;
  /// "Enter" fires the midpoint, and leads to "Exit" under "IsUnload"; otherwise "Center" holds for the
  /// level.
  Handle<Animator> animator;
  Handle<LevelManager> levelManager;
  Handle<CharacterSelection> charSelect;
  /// At the midpoint of the way home.
  Event<> onUnload;

  bool onTransition = false;
  bool isFromReplay = false;  ///< The next unload leads back into the level, so it skips `onUnload`.

  /// `callback` runs at the midpoint, after the load has been started.
  void Show(LoadType type, Action callback = {});
  /// For a load that no transition has announced, during which no camera would be left to show anything.
  void CoverAtOnce();
  /// The level is ready: lifts the curtain and clears the home page's overlays away.
  void OnSceneLoaded();
  void SetFailScreenReplay(bool newVal) { isFromReplay = newVal; }

  // The animator's events.
  void OnCenterPointAnimationEvent();
  void OnEndPointAnimationEvent();

 private:
  void OnStart() override;
  void Dispatch();
  void OnUnLoadLevel();
  bool IsBackOnHomeTab() const;

  LoadType loadType_ = LoadType::Load;
  Action callback_;
  bool isClosing_ = false;  ///< Between `Show` and the midpoint.
};

}  // namespace kestrow
