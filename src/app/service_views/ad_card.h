#pragma once

namespace kestrow {

class Button;
class LocalAdNetwork;
class Node;

/// The full-screen ad that `ads` is showing: the captain with a tip. Gives the button that closes it at once.
Button& BuildAdCard(Node& canvas, LocalAdNetwork& ads);

}  // namespace kestrow
