#pragma once

#include <array>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "shell/home/overlays/popup.h"

namespace kestrow {

class Image;

/// Also the inventory's row.
enum class VideoSkinType { Char, Dog, Car };

struct VideoSkinData {
  std::vector<int> whichIndex;  ///< The items that may be offered.
  std::vector<Sprite> sprites;  ///< One for each.
};

/// Offers an officer, a dog or a car for an ad, after three levels of every eight.
class VideoSkinPopUpUI final : public Component, public IPopup {
 public:
  Handle<Node> mainPopup;
  Handle<Image> popupSpriteRenderer;
  std::array<VideoSkinData, 3> data;  ///< By VideoSkinType.

  /// Closes at once when it has nothing to offer.
  void ShowPopup() override;
  void OnCloseButtonEvent() override;
  void OnWatchEvent();

 private:
  bool ChooseOffer();
  void Grant();
  int Row() const { return static_cast<int>(currentSkinType_); }
  int OfferedItem() const { return data.at(Row()).whichIndex.at(whichSkinShown_); }

  int whichSkinShown_ = -1;
  VideoSkinType currentSkinType_ = VideoSkinType::Char;
};

}  // namespace kestrow
