/*
 * Fills the passport's page slot by slot, the record's line i going to the i-th label and value.
 * All text is emptied first and each slot is then shown or hidden, so nothing of the previous
 * passenger stays. The label node's active state is also what `ShownLines` goes by when it reads
 * the page back.
 */
#include "minigames/airport/passport/passport_manager.h"

#include "core/localization/localizator.h"

namespace kestrow::Passport {

void PassportManager::Resetting() {
  for (const Handle<Label>& label : settings.infoText) label->SetText("");
  for (const Handle<Label>& value : settings.dataText) value->SetText("");
  settings.tutorialText->SetText(Localizator::Localize(kTextDrawHint));
}

void PassportManager::SetPassportData(const PassportLevelData& data) {
  Resetting();
  for (int i = 0; i < std::ssize(settings.infoText); ++i) {
    // A record with two lines gives null for the third slot, which hides it. A `None` line hides
    // its own slot and does not move later lines up. `dataText` must be at least as long as
    // `infoText`.
    const PassportInfo* line = i < std::ssize(data.passPortInfo) ? &data.passPortInfo[i] : nullptr;
    const bool shown = line && line->type != PassportInfoType::None;
    settings.infoText[i]->GetNode().SetActive(shown);
    settings.dataText[i]->GetNode().SetActive(shown);
    if (!shown) continue;
    switch (line->type) {
      case PassportInfoType::Name:
        settings.infoText[i]->SetText(Localizator::Localize(kTextName) + ":");
        settings.dataText[i]->SetText(line->data);
        break;
      case PassportInfoType::Nationality:
        settings.infoText[i]->SetText(Localizator::Localize(kTextNationality) + ":");
        settings.dataText[i]->SetText(Localizator::Localize(line->dataID));
        break;
      case PassportInfoType::Age:
        settings.infoText[i]->SetText(Localizator::Localize(kTextAge) + ":");
        settings.dataText[i]->SetText(line->data);
        break;
      case PassportInfoType::None: break;
    }
  }
  const auto face = settings.photos.find(data.photo);
  // A face that is not in the map clears the photo instead of leaving the last passenger's.
  settings.photo->sprite = face == settings.photos.end() ? Sprite{} : face->second;
}

void PassportManager::ShowDrawTutorial() { settings.tutorial->SetActive(true); }

void PassportManager::HideTutorial() { settings.tutorial->SetActive(false); }

std::vector<std::string> PassportManager::ShownLines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < std::ssize(settings.infoText); ++i) {
    if (settings.infoText[i]->GetNode().IsActive())
      lines.push_back(settings.infoText[i]->Text() + " " + settings.dataText[i]->Text());
  }
  return lines;
}

}  // namespace kestrow::Passport
