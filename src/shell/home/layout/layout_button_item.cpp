/*
 * Draws one tab of the bottom bar and reports taps on it by sibling index, so the order of the
 * buttons must match that of the tabs.
 */
#include "shell/home/layout/layout_button_item.h"

#include "core/persistence/data_model.h"
#include "core/util/text/text_helpers.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow {

void LayoutButtonItem::Init(bool isLock, const Sprite& logoSprite, const std::string& name, bool isSelected) {
  // Once `CrimeBoardUnlocked` is set, a tab marked as locked gets its own icon and no lock panel.
  const bool looksLocked = isLock && !DataModel::CrimeBoardUnlocked;
  lockedPanel->SetActive(looksLocked);
  iconImg->sprite = looksLocked ? lockSprite : logoSprite;
  nameText->SetText(Helper::Replace(name, "\\n", "\n"));
  SelectButton(isSelected);
}

void LayoutButtonItem::SelectButton(bool isSelected) {
  isSelected_ = isSelected;
  animator->SetBool("is_big", isSelected);
  selectedBack->SetActive(isSelected);
}

void LayoutButtonItem::OnButtonClick() { onButtonClick.Fire(GetNode().SiblingIndex()); }

}  // namespace kestrow
