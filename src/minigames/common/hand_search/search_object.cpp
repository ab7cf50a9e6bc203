#include "minigames/common/hand_search/search_object.h"

#include "core/localization/localizator.h"

namespace kestrow::HandSearch {

std::string SearchObject::GetItemName() const { return Localizator::Localize(item->nameId, ""); }

void SearchObject::SetOutlined(bool outlined) {
  for (const Handle<MeshRenderer>& outline : itemOutline)
    if (outline) outline->outline.shown = outlined;
}

}  // namespace kestrow::HandSearch
