#pragma once

#include "art/ui/icons.h"
#include "art/ui/plate.h"
#include "art/ui/text.h"
#include "engine/ui/controls/button.h"

namespace kestrow::kit {

enum class CardState {
  Plain,
  Current,  ///< Glows: this is the one to take.
  Done,
  Locked,
};

struct CardOptions {
  Text header;
  Sprite icon;
  Text amount;
  CardState state = CardState::Plain;
  bool pressable = false;
};

/// A reward or an item: a header, a picture and an amount. 260 by 300 units is usual.
class Card final : public Component {
 public:
  // The parts that were not asked for are empty.
  Handle<Button> button;
  Handle<Plate> plate;
  Handle<Label> header;
  Handle<Image> icon;
  Handle<Label> amount;

  CardState State() const { return state_; }
  void SetState(CardState state);

 private:
  friend Card& AddCard(Node&, std::string, const Placement&, const CardOptions&);

  void AddPicture(Node& stage, const Sprite& picture);
  void AddWords(Node& body, const CardOptions& options);

  CardState state_{};
  Handle<Graphic> band_;
  Handle<Node> halo_;
  Handle<Node> rays_;
  Handle<Node> check_;
  Handle<Node> lock_;
};

Card& AddCard(Node& parent, std::string name, const Placement& placement, const CardOptions& options);

}  // namespace kestrow::kit
