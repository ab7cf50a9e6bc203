#pragma once

#include <string>
#include <string_view>

#include "art/ui/theme.h"

namespace kestrow {

/// The colour of each button that a level or an end panel shows, by name.
struct ButtonColors {
  std::string bordercheckLetgo = "green";
  std::string bordercheckPolice = "yellow";
  std::string bordercheckDog = "red";
  std::string bordercheckMirror = "green";
  std::string bordercheckFlash = "red";
  std::string bordercheckDetector = "red";
  std::string bordercheckBaton = "yellow";
  std::string bordercheckTazer = "red";
  std::string bordercheckPeppergas = "red";
  std::string streetcarLetgo = "green";
  std::string streetcarTicket = "blue";
  std::string streetcarCartow = "red";
  std::string readplateLetgo = "green";
  std::string readplatePullover = "yellow";
  std::string readplateRam = "red";
  std::string airportxrayBaton = "yellow";
  std::string airportxrayTazer = "red";
  std::string airportxrayPeppergas = "red";
  std::string chaseCar = "yellow";
  std::string chaseMoto = "red";
  std::string chaseHeli = "red";
  std::string successNext = "green";
  std::string successMultiply = "purple";
};

/// The kit paints its buttons from a tone, so that is what a colour's name stands for. An unknown one is
/// green.
constexpr kit::Tone ConvertStrToColorSprite(std::string_view colorStr) {
  if (colorStr == "blue") return kit::kBlue;
  if (colorStr == "purple") return kit::kPurple;
  if (colorStr == "yellow") return kit::kGold;
  if (colorStr == "red") return kit::kRed;
  return kit::kGreen;
}

}  // namespace kestrow
