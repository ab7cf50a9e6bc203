#pragma once

#include <string>

#include "art/people/figure.h"

namespace kestrow::SnifferDog {

/// Farther from the scooter, people are drawn as a crowd is.
inline constexpr float kDetailWithin = 8.5f;

/// A bystander, who waves when the scooter comes by. One who strolls to and fro waits for it to pass.
class Traveller final : public Component {
 public:
  // Set by the cast from their record as it adds them.
  Handle<Node> scooter;  ///< The scene's, whom they greet and by whose distance they are drawn.
  std::string clip;      ///< What they do when left alone; one who sits neither greets nor walks.
  float stroll = 0;      ///< Units of their walk straight ahead before they turn back; 0 stands still.

 private:
  void OnStart() override { heading_ = GetNode().Euler().y; }
  void OnUpdate() override;
  void Walk();

  bool greeting_ = false;
  float walked_ = 0;
  float heading_ = 0;
};

}  // namespace kestrow::SnifferDog
