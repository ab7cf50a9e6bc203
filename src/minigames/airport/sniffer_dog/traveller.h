#pragma once

#include <string>

#include "art/people/figure.h"

namespace kestrow::SnifferDog {

/// Farther from the scooter, people are drawn as a crowd is.
inline constexpr float kDetailWithin = 8.5f;

/// A bystander, who waves when the scooter comes by. One who strolls to and fro waits for it to pass.
class Traveller final : public Component {
 public:
  Handle<Node> scooter;
  std::string clip;  ///< What they do when left alone.
  float stroll = 0;  ///< The length of their walk, straight ahead.

 private:
  void OnStart() override { heading_ = GetNode().Euler().y; }
  void OnUpdate() override;
  void Walk();

  bool greeting_ = false;
  float walked_ = 0;
  float heading_ = 0;
};

}  // namespace kestrow::SnifferDog
