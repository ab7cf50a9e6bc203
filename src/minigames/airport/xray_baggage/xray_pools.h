#pragma once

#include <map>
#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/scene/node.h"
#include "minigames/airport/xray_baggage/baggage_character_controller.h"

/// All that the records refer to by index. A reset hides everything, so the pools must come before the level
/// manager in the hierarchy. An index that a pool lacks throws.
namespace kestrow::XrayBaggage {

/// A play needs only three of the passengers, so each is made when first asked for.
class XrayBaggageCharacterManager final : public Component, public IResetable {
 public:
  std::vector<NodeTemplate> characters;  ///< Each has a BaggageCharacterController below it.

  BaggageCharacterController& GetController(int index);
  Node& GetCharacter(int index) { return GetController(index).GetNode(); }
  void Reseting() override;

 private:
  std::map<int, Handle<BaggageCharacterController>> controllers_;
};

class XrayBaggageManager final : public Component, public IResetable {
 public:
  std::vector<Handle<Node>> baggages;

  Node& GetBaggage(int index) const { return *baggages.at(index); }
  void Reseting() override;
};

class XrayManager final : public Component, public IResetable {
 public:
  std::vector<Handle<Node>> xrayFrames;

  Node& GetXrayPanel(int index) const { return *xrayFrames.at(index); }
  void Reseting() override;
};

}  // namespace kestrow::XrayBaggage
