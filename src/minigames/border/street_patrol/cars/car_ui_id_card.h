#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "minigames/border/street_patrol/cars/car_records.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class Graphic;
class Image;
class Label;
}  // namespace kestrow

namespace kestrow {

/// A car's registration card: its photo, its plate and three lines, each marked red for a fault or green.
class CarUIIDCard final : public Component, public ILevelItem {
 public:
  /// The card's parts, which the screen makes and owns and gives once; all are required.
  struct Settings {
    Handle<Node> idCardHolder;                     ///< The card, which pops in when shown.
    Handle<Image> carImg;                          ///< The car's picture.
    Handle<Label> licenceText;                     ///< Its plate.
    std::array<Handle<Label>, 3> carInfoTexts;     ///< What its records say, a line each.
    std::array<Handle<Graphic>, 3> carInfoImages;  ///< The markers beside the lines,
    Color redTextColors = kWhite;                  ///< for a fault,
    Color greenTextColors = kWhite;                ///< and for none.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnLevelInit() override { SetIDCardHolder(false); }
  void OnLevelReset() override {}

  void SetIDCardHolder(bool shown);
  void SetIDCardData(const CarTicket::CarIDCardData& data);
  void SetInfoText(int line, bool isItemRED, const std::string& text);
  bool IsShown() const;
};

}  // namespace kestrow
