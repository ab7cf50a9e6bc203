/*
 * Fills the registration card from a car's data and shows or hides it, as two separate steps, so
 * the card can be filled while it is still hidden.
 */
#include "minigames/border/street_patrol/cars/car_ui_id_card.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow {

void CarUIIDCard::SetIDCardHolder(bool shown) { settings.idCardHolder->SetActive(shown); }

bool CarUIIDCard::IsShown() const { return settings.idCardHolder->IsActiveSelf(); }

void CarUIIDCard::SetIDCardData(const CarTicket::CarIDCardData& data) {
  settings.carImg->sprite = data.carPhoto;
  settings.licenceText->SetText(data.licencePlateNumber);
  for (int line = 0; line < std::ssize(data.carInfo); ++line)
    SetInfoText(line, data.carInfo[line].isItemRED, data.carInfo[line].itemText);
}

// Lines count from 0 to 2; at() throws std::out_of_range for another index.
void CarUIIDCard::SetInfoText(int line, bool isItemRED, const std::string& text) {
  settings.carInfoTexts.at(line)->SetText(text);
  settings.carInfoImages.at(line)->color = isItemRED ? settings.redTextColors : settings.greenTextColors;
}

}  // namespace kestrow
