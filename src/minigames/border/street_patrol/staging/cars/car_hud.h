#pragma once

#include "engine/scene/node.h"

namespace kestrow {
class Button;
class CarUIIDCard;
class Label;
namespace kit {
class StepMarkers;
}
}  // namespace kestrow

namespace kestrow::CopPatrol {

class StreetCop_GameManager;
class StreetCop_UIManager;

/// The car ticket's screen: the street's bars and video offer, the registration card and the car's panels.
struct CarHud {
  Handle<Node> node;
  Handle<StreetCop_UIManager> ui;
  Handle<CarUIIDCard> card;
  Handle<kit::StepMarkers> markers;
  Handle<Node> aimHint;
  Handle<Node> firstCarHint;  ///< Says what a car may have done, on the first patrol.
  Handle<Node> selectionsHolder;
  Handle<Button> letGo, ticket, tow;
  Handle<Node> towBadge;
  Handle<Node> moneyPanel;
  Handle<Label> bribeLine;  ///< What the driver says as he offers the money.
  Handle<Button> acceptMoney, declineMoney;
};

/// Over the markers: `videoBadge` is the one that the video offer hides.
CarHud BuildCarHud(Node& patrol, StreetCop_GameManager& game, Node& videoBadge, int cars);

}  // namespace kestrow::CopPatrol
