/*
 * Shows one level as its number or as the word for "play", with or without a bubble, and hands a
 * tap on the current level to the main page. The caller sets levelIndex and itemType before
 * SetLevelTxt, which reads both. The bubble's data is kept as a copy, so that ReLocalize can write
 * the texts again later.
 */
#include "shell/roadmap/roadmap_item.h"

#include "art/ui/plate.h"
#include "core/events/quor_bus.h"
#include "core/localization/shared_texts.h"
#include "core/persistence/data_model.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/home/main_page_manager.h"

namespace kestrow {
namespace {

// The bubble inherits the current node's scale of 1.8, so 0.6 brings it to 1.08, close to the
// other bubbles.
constexpr float kCurrentBubbleScale = 0.6f;

std::string_view NameOf(ItemType type) {
  // The names stand in the order of ItemType.
  constexpr std::array<std::string_view, 3> kNames = {"Passed", "Current", "Future"};
  return kNames.at(static_cast<int>(type));
}

}  // namespace

void RoadmapItem::OnCreate() {
  QuorBus::Subscribe(kReLocalizeEvent, this, &RoadmapItem::ReLocalize);
  ReLocalize();
}

void RoadmapItem::SetLevelTxt(const LevelShowData* data, bool rightAlign) {
  levelShowData_ = data ? std::optional(*data) : std::nullopt;
  bubbleRectTra->GetNode().SetActive(data != nullptr);
  if (data) {
    eventImg->sprite = data->sprite;
    PlaceBubble(rightAlign);
  }
  backImg->GetRect().SetSize(itemType == ItemType::Current ? playButtonSize : defaultSize);
  ReLocalize();
}

void RoadmapItem::PlaceBubble(bool rightAlign) {
  // On the left the bubble is mirrored, and what it holds is mirrored back.
  const Vec3 mirror(rightAlign ? 1 : -1, 1, 1);
  // Both offsets leave a gap of 12 beside a node 149 wide, as 161 = 149 + 12. The mirroring turns
  // about the bubble's left edge, so on the left side it reaches away from the node.
  bubbleRectTra->SetAnchoredPosition({rightAlign ? 161 : -12, 0});
  bubbleRectTra->GetNode().SetLocalScale(mirror * (itemType == ItemType::Current ? kCurrentBubbleScale : 1));
  eventImg->GetNode().SetLocalScale(mirror);
  eventInfoTxt->GetNode().SetLocalScale(mirror);
}

void RoadmapItem::ReLocalize() {
  levelTxt->SetText(itemType == ItemType::Current ? Localizator::Localize(kTextPlay)
                                                  : std::to_string(levelIndex + 1));
  if (levelShowData_) eventInfoTxt->SetText(Localizator::Localize(levelShowData_->localizationID));
}

void RoadmapItem::OnButtonClick() {
  Log::Info("RoadmapItem ({}) clicked! [{}]", levelIndex, NameOf(itemType));
  if (levelIndex == DataModel::CurrentLevel) MainPageManager::Instance()->OnPlayButtonClick();
}

}  // namespace kestrow
