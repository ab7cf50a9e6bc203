#include "minigames/border/street_patrol/suspects/id_cart_controller.h"

#include "core/localization/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow::CopPatrol {

void IDCartController::SetIDCart(const NPCIDCartData& data, const Sprite& profilePhoto) {
  npcProfileImage->sprite = profilePhoto;
  crimeText_1->SetText(data.npcCrime_1);
  BindText(*crimeText_2, data.crimeID_1);
  BindText(*crimeText_3, data.crimeID_2);
  idCardOverlay->color = data.isCriminal ? redOverlayColor : greenOverlayColor;
  idCardHolder->SetActive(true);
}

void IDCartController::CloseIDCard() { idCardHolder->SetActive(false); }

}  // namespace kestrow::CopPatrol
