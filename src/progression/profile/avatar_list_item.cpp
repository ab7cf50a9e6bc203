/*
 * Shows one choice and passes its index to the callback when clicked. Init can be called again to
 * refresh the lock from the saved unlocks.
 */
#include "progression/profile/avatar_list_item.h"

#include "engine/scene/node.h"
#include "progression/profile/profile_choice.h"

namespace kestrow {

void AvatarListItem::Init(Sprite sprite, std::function<void(int)> callback, int index, bool isAvatar) {
  iconImg->sprite = std::move(sprite);
  onButtonClick_ = std::move(callback);
  index_ = index;
  locked->SetActive(!ProfileChoice::Of(isAvatar).unlocked[index]);
}

void AvatarListItem::OnButtonClick() const {
  if (onButtonClick_) onButtonClick_(index_);
}

}  // namespace kestrow
