#pragma once

namespace kestrow {

class Button;
class LocalAdNetwork;
class LocalNotifications;
class LocalRatePrompt;
class Node;

// The questions that a phone would ask on the game's behalf. Each gives the button that says no.

Button& BuildPermissionPrompt(Node& canvas, LocalNotifications& notifications);
Button& BuildConsentForm(Node& canvas, LocalAdNetwork& ads);
Button& BuildRatePrompt(Node& canvas, LocalRatePrompt& rating);

}  // namespace kestrow
