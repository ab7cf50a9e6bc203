#pragma once

#include <string_view>

/// The luggage weighing level, at the airport's check-in. Its parts talk only through these bus keys.
namespace kestrow::LuggageAiport::LuggageEvents {

inline constexpr std::string_view LUGGAGE_WEIGHTED = "luggage_events.weighted";  ///< With the kilograms.
inline constexpr std::string_view LUGGAGE_APPROVED = "luggage_events.approved";
inline constexpr std::string_view LUGGAGE_REJECTED = "luggage_events.rejected";
/// With whether the decision was right.
inline constexpr std::string_view LUGGAGE_STATE_DECIDED = "luggage_events.state_decided";

}  // namespace kestrow::LuggageAiport::LuggageEvents
