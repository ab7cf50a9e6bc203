#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrow::Passport {

/// How many lines of data a passport's page holds: a passenger may have no more, since one past them would
/// not be seen, and a clue on it could not be found.
inline constexpr int kPassportLines = 3;

enum class PassportInfoType { None, Name, Nationality, Age };

/// One line of the passport's data page.
struct PassportInfo {
  PassportInfoType type = PassportInfoType::None;
  std::string data;  ///< Shown as it stands: a name, an age.
  int dataID = -1;   ///< A text id, shown in the player's language: a nationality.
};

/// What a passenger's line claims, where it says something that the passport can contradict.
struct Claims {
  std::optional<int> nationality;  ///< A nationality's text id.
  std::optional<std::string> name;
};

struct PassportLevelData {
  std::string name;  ///< A label for authors.
  bool isGuilty = false;
  int characterID = 0;     ///< Who stands at the desk: an index into `PassportRecords::characters`.
  int messageLocalID = 0;  ///< What they say as they hand the passport over.
  std::string photo;       ///< Whose face the passport shows: an outfit's id.
  std::vector<PassportInfo> passPortInfo;
  Claims says;
};

struct PassportLevel {
  std::string name;
  std::vector<PassportLevelData> levelCharData;  ///< In the order they come to the desk.
};

/// A person whom the records can send to the desk, and the ages that their face can pass for.
struct Character {
  std::string person;  ///< An outfit's id.
  int youngest = 0;
  int oldest = 0;
};

struct PassportRecords {
  std::vector<Character> characters;
  std::vector<PassportLevel> levels;
};

/// What a player who looks can see is wrong with the passenger's passport: the photo of someone else, an age
/// that the face cannot pass for, or a line that the passport contradicts. None for a passport that matches.
std::optional<std::string> ShownMismatch(const PassportRecords& records, const PassportLevelData& passenger);

/// From assets/levels/passport.json. Refuses a level of other than three passengers, a guilty passenger whose
/// passport shows nothing wrong (nothing else gives guilt away) and an innocent one whose passport does, and
/// a first level that does not open with a guilty passenger and an innocent one, as the tutorial has them.
PassportRecords LoadPassportRecords();
/// The same from the text of such a file.
PassportRecords ParsePassportRecords(std::string_view json, std::string source);

}  // namespace kestrow::Passport
