/*
 * Keeps a list of level and flag pairs in step with one saved text, which Load reads and
 * AddAndSave writes as a whole. Set holds one entry per level, so a level named twice takes its
 * last flag.
 */
#include "shell/roadmap/passed_bubbles.h"

#include <sstream>

#include "core/persistence/conversions.h"
#include "core/persistence/data_model.h"

namespace kestrow {

void PassedBubbles::Load() {
  entries_.clear();
  std::istringstream text(DataModel::LevelTypeBubbleIndex.Value());
  for (std::string piece; std::getline(text, piece, ',');) {
    // Skips a piece that doesn't have exactly one colon, such as the empty one in "4:True,,".
    if (std::ranges::count(piece, ':') != 1) continue;
    const std::string_view entry = piece;
    const std::size_t colon = entry.find(':');
    Set(Helper::ToInt(entry.substr(0, colon)), Helper::ToBool(entry.substr(colon + 1)));
  }
}

bool PassedBubbles::Contains(int levelIndex) const {
  return std::ranges::count(entries_, levelIndex, &std::pair<int, bool>::first) > 0;
}

// Replaces the saved text with the list as it stands, so Load has to run first or earlier levels
// are lost.
void PassedBubbles::AddAndSave(int levelIndex) {
  Set(levelIndex, true);
  std::string text;
  for (const auto& [level, flag] : entries_) text += fmt::format("{}:{},", level, flag ? "True" : "False");
  DataModel::LevelTypeBubbleIndex = text;
}

void PassedBubbles::Set(int levelIndex, bool flag) {
  const auto entry = std::ranges::find(entries_, levelIndex, &std::pair<int, bool>::first);
  if (entry == entries_.end()) {
    entries_.emplace_back(levelIndex, flag);
  } else {
    entry->second = flag;
  }
}

}  // namespace kestrow
