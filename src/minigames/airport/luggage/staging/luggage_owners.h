#pragma once

#include <deque>

#include "art/people/figure.h"
#include "art/ui/speech.h"
#include "engine/ui/label.h"

namespace kestrow::LuggageAiport {

/// The people and the sounds round the scale. They only react to the bus: the rules would run without them.
class LuggageOwners final : public Component {
 public:
  struct Owner {
    Handle<Figure> figure;
    int line = 0;
  };

  std::deque<Owner> queue;  ///< In the order of their bags, each where they wait.
  Handle<Figure> officer;
  kit::SpeechParts bubble;
  Vec3 wayOut;

 private:
  void OnStart() override;

  void Plead(int weight);
  // The officer waves an approved bag on to its belt and stops a rejected one.
  void OnApproved() { SendAway("Cheer", "WaveOn"); }
  void OnRejected() { SendAway("Angry", "Halt"); }
  void OnDecided(bool right);
  Routine Judge(bool right);
  void SendAway(std::string mood, std::string_view gesture);
  Routine Leave(Handle<Figure> figure, std::string mood);
  Routine MoveUp(Handle<Figure> figure, Vec3 place);
  /// The queue bends out of the picture, and so do the shadows of all but its front: the shadow map need not
  /// draw them.
  void ShadowsFromTheFrontOnly();
};

}  // namespace kestrow::LuggageAiport
