#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/airport/passport/passport_records.h"

namespace kestrow::Passport {

inline constexpr int kTextName = 990;
inline constexpr int kTextAge = 1364;
inline constexpr int kTextNationality = 1365;
inline constexpr int kTextDrawHint = 1002;

/// What the scene gives the page, once: the parts that the passport's model has made, and the faces.
struct PassportViewSettings {
  Handle<Node> tutorial;                ///< The draw hint, over the page.
  std::vector<Handle<Label>> infoText;  ///< The labels, by line.
  std::vector<Handle<Label>> dataText;  ///< The values, by line.
  Handle<Image> photo;
  Handle<Label> tutorialText;  ///< The draw hint's words.
  /// Each face that the level in play may show, by outfit id; staging draws them.
  std::map<std::string, Sprite> photos;
};

/// The passport's data page: a photo, and a label and a value on each line.
class PassportManager final : public Component {
 public:
  void Configure(PassportViewSettings given) { settings = std::move(given); }
  PassportViewSettings settings;

  void SetPassportData(const PassportLevelData& data);
  /// Every line emptied.
  void Resetting();
  void ShowDrawTutorial();
  void HideTutorial();
  bool IsTutorialShown() const { return settings.tutorial->IsActive(); }

  /// What the page shows, line by line, as "label: value".
  std::vector<std::string> ShownLines() const;
};

}  // namespace kestrow::Passport
