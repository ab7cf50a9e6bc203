#pragma once

#include <string>
#include <vector>

namespace kestrow::LuggageAiport {

inline constexpr int kBagsPerLevel = 5;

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
  int maxLuggageWeight = 0;
  std::vector<LuggageLevelDataSO> levels;
};

/// From assets/levels/luggage.json.
LuggageRecords LoadLuggageRecords();

}  // namespace kestrow::LuggageAiport
