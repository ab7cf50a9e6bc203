#pragma once

#include "art/model/model.h"
#include "engine/math/random.h"
#include "minigames/airport/plane_jam/stick_man.h"

namespace kestrow::PlaneJam {

/// Within a figure's head: large, and tipped back to look up at the camera.
Model& AddBigHead(Model& head);

/// Shows how a man is getting on. Forty whole faces would cost too much, so it swaps a few painted ones.
class PassengerFace final : public Component {
 public:
  enum class Mood { Bored, Eager, Worried, Cross, Overjoyed };

  explicit PassengerFace(StickMan& man);

 private:
  void OnAttach() override;
  void OnLateUpdate() override;
  Mood CurrentMood() const;
  bool Blinks();

  Handle<StickMan> man_;
  RandomSource blinks_;
  float untilBlink_ = blinks_.Range(0.0f, 4.0f);  ///< Negative during one.
  float crossFor_ = 0;
  std::optional<std::pair<Mood, bool>> shown_;  ///< And whether the eyes are shut.
};

}  // namespace kestrow::PlaneJam
