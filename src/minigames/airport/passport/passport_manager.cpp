#include "minigames/airport/passport/passport_manager.h"

#include "core/localization/localizator.h"

namespace kestrow::Passport {

void PassportManager::Resetting() {
  for (const Handle<Label>& label : infoText) label->SetText("");
  for (const Handle<Label>& value : dataText) value->SetText("");
  tutorialText->SetText(Localizator::Localize(kTextDrawHint));
}

void PassportManager::SetPassportData(const PassportLevelData& data) {
  Resetting();
  for (int i = 0; i < std::ssize(infoText); ++i) {
    const PassportInfo* line = i < std::ssize(data.passPortInfo) ? &data.passPortInfo[i] : nullptr;
    const bool shown = line && line->type != PassportInfoType::None;
    infoText[i]->GetNode().SetActive(shown);
    dataText[i]->GetNode().SetActive(shown);
    if (!shown) continue;
    switch (line->type) {
      case PassportInfoType::Name:
        infoText[i]->SetText(Localizator::Localize(kTextName) + ":");
        dataText[i]->SetText(line->data);
        break;
      case PassportInfoType::Nationality:
        infoText[i]->SetText(Localizator::Localize(kTextNationality) + ":");
        dataText[i]->SetText(Localizator::Localize(line->dataID));
        break;
      case PassportInfoType::Age:
        infoText[i]->SetText(Localizator::Localize(kTextAge) + ":");
        dataText[i]->SetText(line->data);
        break;
      case PassportInfoType::None: break;
    }
  }
  const auto face = photos.find(data.photo);
  photo->sprite = face == photos.end() ? Sprite{} : face->second;
}

void PassportManager::ShowDrawTutorial() { tutorial->SetActive(true); }

void PassportManager::HideTutorial() { tutorial->SetActive(false); }

std::vector<std::string> PassportManager::ShownLines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < std::ssize(infoText); ++i) {
    if (infoText[i]->GetNode().IsActive()) lines.push_back(infoText[i]->Text() + " " + dataText[i]->Text());
  }
  return lines;
}

}  // namespace kestrow::Passport
