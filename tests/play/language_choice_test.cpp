// The language chosen in the settings, by pointer: the screen changes at once and the choice outlives a
// restart.

#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

constexpr int kGerman = 8;

std::string HomeTabCaption() { return Scenes::FindNamed("HomeTab")->Find<Label>()->Text(); }

class LanguageChoice : public PlayFixture {
 protected:
  void ChooseGermanInTheSettings() {
    driver.Tap("SettingsButton");
    driver.Wait(0.5f);
    driver.Tap("LanguageDropdown");
    driver.Wait(0.5f);
    // The press, the move and the release make one drag that scrolls the list. Without it the
    // option tapped below would not be in view.
    driver.Down({720, 500});  // German lies below the list's first page.
    driver.Move({720, 900}, 0.3f);
    driver.Up();
    driver.Wait(0.5f);
    driver.Tap("Option" + std::to_string(kGerman));
    driver.Wait(0.5f);
  }

  Driver& driver = Launch();
};

TEST_F(LanguageChoice, ChangesTheScreenAtOnceAndOutlivesARestart) {
  driver.Set("CharacterSelectionEnded", "true");
  driver.Set("CurrentLevel", "3");
  driver.Home();
  const std::string english = HomeTabCaption();
  ASSERT_EQ(english, Localizator::Localize(11001, ""));

  ChooseGermanInTheSettings();
  EXPECT_EQ(DataModel::Language, kGerman);
  const std::string german = HomeTabCaption();
  // Both checks are needed: the first alone would accept any changed text, and the second alone
  // would pass if caption and localizator had both stayed English.
  EXPECT_NE(german, english);
  EXPECT_EQ(german, Localizator::Localize(11001, ""));
  ExpectTidyScreen();
  CloseGame();

  const ProgramRun restart =
      RunPlaytest(saves.Path(), "until HomePage/PlayButton\nwait 1\nget Language\nui\n");
  ASSERT_EQ(restart.exitCode, 0) << restart.log;
  // Replies follow the commands in order: until is 0, wait 1, get 2 and ui 3. So the saved number
  // and the caption drawn from it are checked separately.
  EXPECT_EQ(restart.replies[2]["value"].Int(), kGerman);
  EXPECT_THAT(restart.replies[3].Dump(), HasSubstr("\"" + german + "\""));
}

}  // namespace
}  // namespace kestrow::playtest
