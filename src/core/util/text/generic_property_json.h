#pragma once

#include <any>
#include <string>
#include <vector>

namespace kestrow {

/// A node of a property tree. What `type` means is up to whoever builds the tree.
struct GenericPropertyJSON {
  std::string name;
  int type = 0;
  std::any val;
  std::vector<GenericPropertyJSON> children;

  void AddChild(GenericPropertyJSON child) { children.push_back(std::move(child)); }
};

}  // namespace kestrow
