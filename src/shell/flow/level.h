#pragma once

namespace kestrow {

class Node;

/// All that the shell knows of a mini-game. One component on the first root of the level's scene has it.
class ILevel {
 public:
  virtual ~ILevel() = default;

  /// The root, under which the level's camera and components are found.
  virtual Node& levelObj() = 0;
  /// Once, when the scene has loaded and the root is active.
  virtual void OnLevelInit() = 0;
  /// As the unload starts: everything in the scene is still there.
  virtual void OnLevelClose() = 0;
};

/// The root of a level whose fleeing suspect can be run down on foot: the chase offer's foot chase goes on
/// with it.
class IFootChase {
 public:
  virtual void OnLevelContinue() = 0;

 protected:
  ~IFootChase() = default;
};

}  // namespace kestrow
