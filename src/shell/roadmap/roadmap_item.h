#pragma once

#include <optional>

#include "core/localization/localizator.h"
#include "engine/scene/component.h"
#include "shell/flow/level_show_data.h"

namespace kestrow {

class Animator;
class Button;
class Image;
class Label;
class RectTransform;
namespace kit {
class Plate;
}

enum class ItemType { Passed, Current, Future };

/// One level on the roadmap, with the bubble that says what it brings.
class RoadmapItem final : public Component, public ILocalizator {
 public:
  Handle<Button> btn;
  Handle<Label> levelTxt;
  Handle<kit::Plate> backImg;
  Vec2 defaultSize, playButtonSize;  ///< Of `backImg`.
  Handle<Animator> animator;
  /// Hangs by its left edge from the node's left edge, and points left.
  Handle<RectTransform> bubbleRectTra;
  Handle<Image> eventImg;
  Handle<Label> eventInfoTxt;

  int levelIndex = 0;
  ItemType itemType = ItemType::Future;

  /// Shows the level and the type that have been set. Without `data` there is no bubble.
  void SetLevelTxt(const LevelShowData* data, bool rightAlign);
  void OnButtonClick();
  void ReLocalize() override;

 private:
  void OnCreate() override;
  void PlaceBubble(bool rightAlign);

  std::optional<LevelShowData> levelShowData_;
};

}  // namespace kestrow
