#pragma once

namespace kestrow {

class LocalAdNetwork;
class Node;

/// The strip at the bottom of the screen. Its slogan changes now and then.
void BuildBanner(Node& root, LocalAdNetwork& ads);

}  // namespace kestrow
