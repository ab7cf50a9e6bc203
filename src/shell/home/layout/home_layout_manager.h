#pragma once

#include <string>
#include <vector>

#include "core/events/singleton.h"
#include "core/localization/localizator.h"
#include "core/util/scene/home_hooks.h"
#include "engine/render/texture.h"

namespace kestrow {

class Animator;
class LayoutButtonItem;
class RectTransform;

/// The home screen's pages and the tabs beneath them. It starts inactive, and `Instance` is empty until it
/// has first been shown.
class HomeLayoutManager final : public Singleton<HomeLayoutManager>, public ILocalizator, public HomeCover {
 public:
  struct BottomItem {
    int localID = 0;
    Sprite icon;
    bool isLocked = false;  ///< It only looks so.
    Handle<Node> page;
    std::vector<Handle<Animator>> animators;  ///< Run only while the page shows.
    Event<> onPageShowing;
    Event<> onPageUnShowing;
  };

  static constexpr int kLeagueTabIndex = 0;
  static constexpr int HomeTabIndex = 1;
  static constexpr int kInventoryTabIndex = 2;
  /// The bar is shared out in these proportions.
  static constexpr float kTabWidth = 415, kSelectedTabWidth = 600;

  /// A popup, panel, tutorial step or transition covers the home screen.
  static inline bool PopupIsOpen = false;

  std::vector<BottomItem> bottomItems;
  Handle<Node> lockPanel;
  Handle<Node> station;                 ///< Shown on the inventory tab alone.
  Handle<RectTransform> contentParent;  ///< The row of buttons.
  Handle<RectTransform> bottomSelecter;

  /// On every return to the home screen. Selects the home tab one frame later.
  void OnShow();
  void InitButtons();
  void ReLocalize() override { InitButtons(); }

  /// Switches both the page and the buttons.
  void SelectTab(int index);
  /// The buttons alone; -1 applies the present selection again.
  void OnButtonClick(int index);
  /// The page alone.
  void OnButtonFirePageClick(int index);
  void FireShowCallback(int index);
  void FireUnShowCallback(int index);
  /// False when it is hidden or already there.
  bool TryReturnToHomeTab();
  int SelectedButtonIndex() const { return selectedButtonIndex_; }

  void Close() { GetNode().SetActive(false); }
  void ForceOpen() { GetNode().SetActive(true); }
  void SetLockPanel(bool locked) { lockPanel->SetActive(locked); }
  void SetPopupIsOpen(bool isOpen) override { PopupIsOpen = isOpen; }

 private:
  void OnEnable() override;
  void OnHomeScreenLayoutShow();
  Routine SetUpNextFrame();
  void PositionSelector(int index);
  bool HasButton(int index) const;

  std::vector<Handle<LayoutButtonItem>> layoutButtonItems_;
  int selectedButtonIndex_ = HomeTabIndex;
  RoutineHandle coroutine_;
  bool sayfaDegisti_ = false;  ///< "The page changed": the next selection shows its page too.
  bool wasEnabled_ = false;
  bool started_ = false;
};

}  // namespace kestrow
