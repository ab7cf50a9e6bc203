#pragma once

#include <string_view>

// The bus keys that several features share. A feature keeps keys of its own beside its code, in this style.

namespace kestrow::MenuEvents {
inline constexpr std::string_view SHOW_MAINMENU = "menu_events.show_mainmenu";
inline constexpr std::string_view HIDE_MAINMENU = "menu_events.hide_mainmenu";
inline constexpr std::string_view SETUP_ROADMAP = "menu_events.setup_roadmap";
}  // namespace kestrow::MenuEvents

namespace kestrow::SceneEvents {
/// Carries a bool: true as an airport level starts, false as it closes.
inline constexpr std::string_view CHANGE_AIRPORT_STATE = "mainscene_event.change_airport_state";
}  // namespace kestrow::SceneEvents

namespace kestrow::FirebaseEvents {
/// Carries the installation's token, a std::string.
inline constexpr std::string_view ON_GET_FIREBASE_TOKEN = "firebase_events.on_get_firebase_token";
}  // namespace kestrow::FirebaseEvents

/// Events of the typed channel.
namespace kestrow::LevelEvents {
struct OnLevelLoad {};
struct OnLevelLoadCenter {};
struct OnLevelUnloadCenter {};
struct OnLevelUnload {};
}  // namespace kestrow::LevelEvents
