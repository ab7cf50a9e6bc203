/*
 * Gives a hidden thing's name and harm from its catalogue item, and switches its outline.
 */
#include "minigames/common/hand_search/search_object.h"

#include "core/localization/localizator.h"

namespace kestrow::HandSearch {

std::string SearchObject::GetItemName() const { return item ? Localizator::Localize(item->nameId, "") : ""; }

bool SearchObject::GetIsDangerous() const { return item && item->harmful; }

void SearchObject::SetOutlined(bool outlined) {
  // Empty handles are passed over, so a thing may lack some of its outlines.
  for (const Handle<MeshRenderer>& outline : itemOutline)
    if (outline) outline->outline.shown = outlined;
}

}  // namespace kestrow::HandSearch
