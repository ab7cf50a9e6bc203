#pragma once

#include <string>
#include <vector>

#include "art/ui/kit.h"

// The window and the rows that both panels are made of. Their texts are for testers, and stay in English.
namespace kestrow::cheat {

struct Sheet {
  Handle<Node> node;  ///< Starts hidden.
  Handle<Button> close;
  Handle<Node> save, tools;  ///< The two tabs' pages, each with room for ten rows.
};

Sheet AddSheet(Node& canvas, std::string name, const char* title, kit::Tone frame);

/// What a row is about. Its node takes `name`; the parts below that are "Input", "Toggle", "Dropdown" and
/// "Apply".
struct Topic {
  const char* name;
  const char* emoji;
  const char* caption;
};

namespace topics {
inline constexpr Topic kLevel{"Level", "🏁", "Level index"}, kCrime{"Crime", "🔎", "Crime level"},
    kRank{"Rank", "🎖️", "Rank"}, kCharacter{"Character", "👮", "Character"}, kDog{"Dog", "🐕", "Dog"},
    kCar{"Car", "🚓", "Car"}, kDiamonds{"Diamonds", "💎", "Diamonds"}, kGold{"Gold", "🪙", "Gold"},
    kTickets{"Tickets", "🎟️", "Tickets"}, kLoop{"Loop", "🔁", "Loop"},
    kConsole{"Console", "📜", "Log console"};
inline constexpr Topic kWin{"WinButton", "🏆", "Success"}, kLose{"LoseButton", "📰", "Fail"},
    kDebugger{"AdDebuggerButton", "📺", "Ad debugger"},
    kWipe{"WipeButton", "🗑️", "Wipe the save and quit"};
}  // namespace topics

struct Row {
  Handle<Node> node;
  Handle<Node> slot;       ///< For its control.
  kit::ButtonParts apply;  ///< Empty unless asked for.
};

struct RowOptions {
  float slotWidth = 300;
  const char* apply = nullptr;  ///< The text of a button at the row's end.
};

Row AddRow(Node& page, const Topic& topic, const RowOptions& options);
InputField& AddInput(const Row& row, const char* hint = "");
Toggle& AddSwitch(const Row& row);
Dropdown& AddChoice(const Row& row, std::vector<std::string> options = {});

/// A row of one or two buttons.
Node& AddButtonRow(Node& page);
enum class Span { Whole, Left, Right };
kit::ButtonParts AddAction(Node& row, Span span, const Topic& topic, kit::Tone tone);

/// In the order of the level types.
std::vector<std::string> LevelTypeNames();
/// The level types, then the extra levels after them, as the table of main levels has them.
std::vector<std::string> MainSceneNames();

}  // namespace kestrow::cheat
