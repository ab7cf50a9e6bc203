/*
 * Checks how localized texts reach labels, and what follows when the language changes. The fixture
 * loads a small made-up table and adds a LocalizatorDataManager to the scene. The tests bind
 * labels to ids, then change the language through the manager or through the dropdown and compare
 * what the labels show. The last test covers the export of source texts and the removal of
 * repeated lines.
 */
#include "core/localization/localized_text.h"

#include "core/localization/language_dropdown.h"
#include "core/localization/localizator_data_manager.h"
#include "core/localization/localizator_lite.h"
#include "core/localization/text_export.h"
#include "core/persistence/data_model.h"
#include "engine/text/font_set.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/label.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr int kLevel = 1, kLoot = 2;

struct Composer : Component, ILocalizator {
  void ReLocalize() override { ++calls; }
  int calls = 0;
};

/// Starts with a made-up table, so that a change of language to any shipped one shows.
class LocalizedTextTest : public PlatformFixture {
 protected:
  // The `manager` member is initialised before this body runs, so it is in the scene before the
  // table is loaded.
  LocalizedTextTest() {
    Localizator::InitializeLocalizator([](std::string_view) {
      return R"({"localizationEntries": [{"id": 0, "value": "old"}, {"id": 1, "value": "Level {0}"},
                                         {"id": 2, "value": "<color=red>big</color> loot"}]})";
    });
  }

  Label& AddLabel(std::string_view text = "") {
    Label& label = root.AddChild("Label").Add<Label>();
    label.SetText(text);
    return label;
  }

  LocalizatorDataManager& manager = root.AddChild("Texts").Add<LocalizatorDataManager>();
};

TEST_F(LocalizedTextTest, ShowsItsIdWithArgumentsAndCase) {
  Label& label = AddLabel("design");
  LocalizedText& text = BindText(label, kLevel);
  text.legacyTarget = AddLabel();
  text.SetArg(5);
  EXPECT_EQ(label.Text(), "Level 5");
  EXPECT_EQ(text.legacyTarget->Text(), "Level 5");

  text.caseMode = LocalizedText::CaseMode::Upper;
  // Changing to the id already shown does not redraw, so the new case mode has no effect yet.
  text.ChangeId(kLevel);
  EXPECT_EQ(label.Text(), "Level 5");
  // A second BindText on a label reuses its component, so the Upper set through `text` applies
  // here. The table text has no placeholder, so the argument follows after a space; the tag keeps
  // its case, and ß becomes SS.
  BindText(label, kLoot).SetArg("weiß");
  EXPECT_EQ(label.Text(), "<color=red>BIG</color> LOOT WEISS");

  text.ClearArgs();
  // Neither id has a text, so the label returns to the one it had before binding, in upper case.
  // The id -1 means no lookup and is not recorded as missing.
  for (const int id : {-1, 99999}) {
    text.SetId(id);
    EXPECT_EQ(label.Text(), "DESIGN");
  }
  EXPECT_THAT(Localizator::MissingIds(), ElementsAre(99999));
}

TEST_F(LocalizedTextTest, AChangeOfLanguageReachesEveryKindOfTextInTheNextFrame) {
  Label &bound = AddLabel(), &hidden = AddLabel(), &listed = AddLabel(), &filledOnce = AddLabel();
  BindText(bound, 0);
  BindText(hidden, 0).GetNode().SetActive(false);
  Node& lite = root.Spawn("Lite", [&](Node& node) {
    // The entry with id -1 comes after the valid one for the same label and must not blank it; the
    // null label is skipped.
    node.Add<LocalizatorLite>().UiTxt = {{filledOnce, 0}, {filledOnce, -1}, {nullptr, 0}};
  });
  Composer& composer = root.AddChild("Composer").Add<Composer>();
  manager.WorldLabels = {{nullptr, 0}, {listed, 0}};
  // The root is listed beside the composer that sits under it, yet the composer is to be called
  // once.
  manager.relocalizeHolders = {nullptr, root, composer.GetNode()};
  std::vector<std::string> seenAfterInit;
  manager.afterUIInitEvent.Add(manager, [&] { seenAfterInit.push_back(listed.Text()); });

  // Two requests before a frame has run lead to one change: the labels keep the old text until
  // then, and the event and the composer are each reached once.
  manager.ForceChangeLocalization();
  manager.ForceChangeLocalization();
  EXPECT_EQ(bound.Text(), "old");
  RunFrames(3);

  const std::string fresh = Localizator::Localize(0);
  EXPECT_EQ(bound.Text(), fresh);
  EXPECT_THAT(seenAfterInit, ElementsAre(fresh));
  EXPECT_EQ(composer.calls, 1);
  // A label on an inactive node waits until the node is activated, and LocalizatorLite fills its
  // labels when it is enabled, so both still show the old text.
  EXPECT_EQ(hidden.Text(), "old");
  EXPECT_EQ(filledOnce.Text(), "old");

  hidden.GetNode().SetActive(true);
  lite.SetActive(false).SetActive(true);
  EXPECT_EQ(hidden.Text(), fresh);
  EXPECT_EQ(filledOnce.Text(), fresh);
}

TEST_F(LocalizedTextTest, TheDropdownShowsTheStoredLanguageAndChangesIt) {
  DataModel::Language = 8;
  std::vector<std::string> asked;
  Node& node = root.Spawn("Language", [&](Node& node) {
    Dropdown& control = node.Add<Dropdown>();
    control.SetOptions(LanguageCaptions());
    LanguageDropdown& language = node.Add<LanguageDropdown>();
    language.settingLanguageDropDown = control;
    control.changed.Add(language, &LanguageDropdown::OnDropdownValueChangedForceLevel);
    language.levelOutdated.Add(language, [&] { asked.push_back("level"); });
    language.playButtonOutdated.Add(language, [&] { asked.push_back("play button"); });
  });
  Dropdown& control = node.Require<Dropdown>();
  EXPECT_EQ(control.Value(), 8);
  // Showing the stored language must not count as a choice: the table is not reloaded, and `asked`
  // gets nothing until SetValue.
  EXPECT_EQ(Localizator::Localize(0), "old");

  control.SetValue(14);
  EXPECT_THAT(asked, ElementsAre("level", "play button"));
  EXPECT_NE(Localizator::Localize(0), "old");
  Reopen();
  EXPECT_EQ(DataModel::Language, 14);
  for (const std::string& caption : LanguageCaptions())
    EXPECT_TRUE(MissingCharacters(caption).empty()) << caption;
}

TEST_F(LocalizedTextTest, SourceTextsAreExportedAndThinnedOut) {
  const DataFolder& files = platform->files;
  manager.UiLabels = {{.data = "two\nlines"}};
  manager.WorldLabels = {{.data = "sign"}};
  manager.Legacy = {{.data = "plain"}};
  // UiLabels come before Legacy, WorldLabels are left out, and a line break inside a text is
  // written as a backslash and n, so that one text stays on one line.
  ExportSourceTexts(manager, files);
  EXPECT_EQ(files.Read("UIElemsExport.txt"), "two\\nlines\nplain\n");

  // All three kinds of line end are accepted. The lines are b, a, an empty one, b and c; the empty
  // one and the second b go, and the rest keep their order, with no line end after c.
  const TextResources lines = [](std::string_view) { return "b\r\na\n\nb\rc"; };
  LocalizatorHelper{"in", "out.txt"}.Remover(lines);
  EXPECT_EQ(files.Read("out.txt"), "b\na\nc");

  logged.clear();
  // Neither failure throws; each is logged and the call returns.
  LocalizatorHelper{"in", "no/folder.txt"}.Remover(lines);
  LocalizatorHelper{"absent", "out.txt"}.Remover();
  EXPECT_THAT(logged, ElementsAre(StartsWith("Error writing to file: "), "File not found: absent"));
}

}  // namespace
}  // namespace kestrow
