/*
 * Sends text, keys and taps to one input field and checks its value, its focus and what its
 * listeners hear. Text and keys go through the input queue, and a frame runs after each, so the
 * field has dealt with an event before the next line of a test.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

class InputFieldTest : public EngineFixture {
 protected:
  void Type(std::string text) { Send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
  void Hit(Key key) { Send({.kind = InputEvent::Kind::Key, .key = key}); }
  Rect CaretRect() { return RectOf(field.GetNode().Named("Caret")).ScreenRect(); }

  // The field spans 240 to 840 across and 910 to 1010 up, so a tap here lands on it and one at 10,
  // 10 misses.
  const Vec2 middle{540, 960};
  InputField& field = AddElement<InputField>(AddCanvas(root, "Canvas"), "Name", {.size = {600, 100}});

 private:
  void Send(InputEvent event) {
    InputQueue::Current().Push(std::move(event));
    RunFrames();
  }
};

TEST_F(InputFieldTest, TakesKeysOnlyWhileFocused) {
  std::vector<std::string> submitted;
  field.submitted.Add([&](std::string text) { submitted.push_back(text); });
  // Turning interactable off comes last, since the field could not be focused again for another
  // round. Neither it nor the hiding runs a frame, so focus has to be gone at once.
  const Action waysToLoseFocus[] = {[&] {
                                      Tap({10, 10});
                                    },
                                    [&] { Hit(Key::Enter); },
                                    [&] { field.GetNode().SetActive(false).SetActive(true); },
                                    [&] { field.interactable = false; }};
  for (const Action& loseFocus : waysToLoseFocus) {
    Tap(middle);
    EXPECT_TRUE(InputField::IsAnyFocused());
    Type("a");
    loseFocus();
    EXPECT_FALSE(InputField::IsAnyFocused());
    Type("b");
  }
  EXPECT_EQ(field.Value(), "aaaa");
  // Only Enter submits, and it comes in the second round, when two letters are in.
  EXPECT_THAT(submitted, ElementsAre("aa"));
}

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretWithinTheLimit) {
  std::vector<std::string> changes;
  field.changed.Add([&](std::string text) { changes.push_back(text); });
  field.characterLimit = 4;
  field.Focus();
  // The line break is dropped and the joined emoji counts as one character, so the limit of 4 cuts
  // off the d.
  Type("a\n👮‍♀️bcd");
  // The accent joins the c, so the count stays at 4 and the full field still takes it.
  Type("\u0301");
  Hit(Key::Left);
  Hit(Key::Left);
  Hit(Key::Backspace);
  Hit(Key::End);
  // Nothing lies after the caret here, nor before it at the Backspace below, so neither key
  // reports a change.
  Hit(Key::Delete);
  Tap({250, 960});
  Hit(Key::Backspace);
  Hit(Key::Delete);
  Type("ü");
  EXPECT_THAT(changes, ElementsAre("a👮‍♀️bc", "a👮‍♀️bc\u0301", "abc\u0301", "bc\u0301",
                                   "übc\u0301"));
}

TEST_F(InputFieldTest, MarksItsTextOnFocusSoThatTypingReplacesIt) {
  field.selectAllOnFocus = true;
  // Typing replaces the marked text and Backspace clears it, while an arrow or a second tap only
  // takes the mark away.
  const std::pair<Action, std::string> firstKeys[] = {{[&] { Type("Bo"); }, "Bo"},
                                                      {[&] { Hit(Key::Backspace); }, ""},
                                                      {[&] { Hit(Key::Left); }, "YOU"},
                                                      {[&] { Tap(middle); }, "YOU"}};
  for (const auto& [firstKey, left] : firstKeys) {
    field.SetValue("YOU");
    Tap(middle);
    EXPECT_TRUE(field.IsAllSelected());
    firstKey();
    EXPECT_FALSE(field.IsAllSelected());
    EXPECT_EQ(field.Value(), left);
    // Drops the focus, so that the next round's tap focuses anew and marks the text again.
    Tap({10, 10});
  }
  // Only the first key after focusing replaces.
  field.SetValue("YOU");
  Tap(middle);
  Type("A");
  Type("ce");
  EXPECT_EQ(field.Value(), "Ace");
}

TEST_F(InputFieldTest, AListenerMayCleanWhatWasTyped) {
  // The listener sets the value while the field is still telling of the change, and the next
  // letters must go on from the cleaned text.
  field.changed.Add(field, [&](std::string text) {
    std::erase(text, '#');
    field.SetValue(text);
  });
  field.Focus();
  for (const char* typed : {"<br", "##", ">"}) Type(typed);
  EXPECT_EQ(field.Value(), "<br>");
  // All four characters show: typed text is not read as markup.
  EXPECT_EQ(field.TextLabel().CharacterCount(), 4);
}

TEST_F(InputFieldTest, MasksAPasswordAndKeepsTheCaretInView) {
  field.masked = true;
  field.Focus();
  Type("sé");
  EXPECT_EQ(field.TextLabel().Text(), "••");
  EXPECT_FALSE(field.Placeholder().IsEnabled());

  Type(std::string(80, 'x'));
  // The text is far wider than the field, so it scrolls to hold the caret 24 units inside
  // whichever edge it nears.
  EXPECT_NEAR(CaretRect().Center().x, 540 + 300 - 24, 1);
  Hit(Key::Home);
  EXPECT_NEAR(CaretRect().Center().x, 540 - 300 + 24, 1);
}

}  // namespace
}  // namespace kestrow
