#pragma once

#include <string>
#include <vector>

namespace kestrow::LuggageAiport {

inline constexpr int kBagsPerLevel = 5;
/// Kilograms. The scale's screen shows a bag as light enough below this fixed threshold of its own; it does
/// not read the records' limit, and agrees with it only while that limit is 35.
inline constexpr int kScreenThreshold = 36;

struct LuggageData {
  int luggageModelID = 0;  ///< Which of the belt's bag templates.
  int luggageWeight = 0;   ///< Kilograms.
  std::string owner;       ///< An outfit's id.
  int line = 0;            ///< The text that the owner says at the scale.
};

struct LuggageLevelDataSO {
  std::vector<LuggageData> luggages;  ///< In belt order.
};

struct LuggageRecords {
  int maxLuggageWeight = 0;  ///< Kilograms; the judge's limit. One below `kScreenThreshold`.
  std::vector<LuggageLevelDataSO> levels;
};

/// From assets/levels/luggage.json. A limit that the screen would contradict is refused.
LuggageRecords LoadLuggageRecords();

}  // namespace kestrow::LuggageAiport
