#pragma once

#include <utility>
#include <vector>

namespace kestrow {

/// The levels whose roadmap bubble has been passed, saved as "4:True,12:True,".
class PassedBubbles {
 public:
  /// Throws at a malformed number, and keeps what stood before it.
  void Load();
  bool Contains(int levelIndex) const;
  void AddAndSave(int levelIndex);

 private:
  void Set(int levelIndex, bool flag);

  std::vector<std::pair<int, bool>> entries_;  ///< In the order of their first mention.
};

}  // namespace kestrow
