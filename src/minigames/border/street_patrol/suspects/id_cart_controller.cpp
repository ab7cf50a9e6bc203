/*
 * Fills the one card on the screen with the data of the suspect at hand, then shows it. The name
 * is set as plain text, while the two record lines are bound by text id.
 */
#include "minigames/border/street_patrol/suspects/id_cart_controller.h"

#include "core/localization/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow::CopPatrol {

void IDCartController::SetIDCart(const NPCIDCartData& data, const Sprite& profilePhoto) {
  settings.npcProfileImage->sprite = profilePhoto;
  settings.crimeText_1->SetText(data.npcCrime_1);
  BindText(*settings.crimeText_2, data.crimeID_1);
  BindText(*settings.crimeText_3, data.crimeID_2);
  settings.idCardOverlay->color = data.isCriminal ? settings.redOverlayColor : settings.greenOverlayColor;
  // Shown last, so that the previous suspect's details don't appear.
  settings.idCardHolder->SetActive(true);
}

void IDCartController::CloseIDCard() { settings.idCardHolder->SetActive(false); }

}  // namespace kestrow::CopPatrol
