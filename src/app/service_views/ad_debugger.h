#pragma once

namespace kestrow {

class Button;
class LocalAdNetwork;
class Node;

/// The ad service's page for testers: what it has loaded and what it was told. Gives its close button.
Button& BuildAdDebugger(Node& canvas, LocalAdNetwork& ads);

}  // namespace kestrow
