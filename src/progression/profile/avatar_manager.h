#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace kestrow {

class AvatarListItem;
class BuyPanel;
class InputField;
class InventoryTabManager;
class ScrollView;

/// The profile panel: the player's nickname, avatar and frame. Activating its node opens it.
class AvatarManager final : public Component {
 public:
  /// The contents of a tab. Item k shows sprite k.
  struct Page {
    Handle<ScrollView> list;
    std::vector<Handle<AvatarListItem>> items;
    std::vector<Sprite> sprites;
    Handle<Node> selectedBorder;
    Handle<Image> img, mainPageImg;  ///< Where the chosen one shows.
  };

  Handle<InputField> inputField;
  Page avatarPage, framePage;
  Handle<BuyPanel> buyPanel;
  Handle<InventoryTabManager> tabManager;
  /// However it was closed. For pages beneath it that show the player.
  Event<> closed;

  const std::vector<Sprite>& AvatarSprites() const { return avatarPage.sprites; }
  const std::vector<Sprite>& FrameSprites() const { return framePage.sprites; }

  void OnAvatarButtonItemClick(int index) { Choose(true, index); }
  void OnFrameButtonItemClick(int index) { Choose(false, index); }
  void OnTabClickEvent(int tabIndex);
  void OnInputFieldChange(const std::string& text);
  /// Drops the characters that no font has, with a toast if there were any.
  static std::string OnValidateInput(std::string text);
  void OnCloseButtonClick();
  /// Brings every item's lock up to date.
  void RefreshAvatar();

 private:
  void OnEnable() override;
  void OnDisable() override { closed.Fire(); }

  Page& PageOf(bool isAvatar) { return isAvatar ? avatarPage : framePage; }
  Routine LayOutNextFrame();
  void Choose(bool isAvatar, int index);
  void ShowChosen(bool isAvatar);
  void MoveBorder(bool isAvatar, int index);

  bool canClick_ = false;
};

}  // namespace kestrow
