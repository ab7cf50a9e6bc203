#pragma once

#include <functional>
#include <string>

namespace kestrow {

class Node;

/// Hides a button while its link is empty. The link is looked at whenever the button's parent is shown.
void HideWithoutLink(Node& button, std::function<std::string()> link);

}  // namespace kestrow
