/*
 * Builds a popup as one node holding a dimmer and, over it, a framed window with a paper page and
 * an optional ribbon and close button. The dimmer and the window each carry a PlayWhenShown, so
 * activating the popup's node replays the fade and the pop together. Both run unscaled, so they
 * also play while the game's time is stopped.
 */
#include "art/ui/popup.h"

#include "art/ui/motion.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_tweens.h"

namespace kestrow::kit {
namespace {

constexpr float kFrameWidth = 36;
constexpr float kHeaderHeight = 112;
constexpr float kRibbonHeight = 140;
constexpr float kRibbonEnd = 50;

Tween OpenWindow(Node& window) {
  return tween::Scale(window.SetLocalScale(0.6f), 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
}

Node& AddPage(Node& window, bool titled) {
  // A titled window of 960 by 1100 leaves a page of 888 by 940; without a title the page is 1016
  // high.
  const Margins margins{kFrameWidth, kFrameWidth + 12, kFrameWidth, titled ? kHeaderHeight : kFrameWidth};
  const BoxStyle paper{
      .fill = palette::kPaper, .radius = 44, .outline = 5, .outlineColor = palette::kInk.WithAlpha(0.35f)};
  return AddShape(window, "Page", Stretched(margins), paper).GetNode();
}

}  // namespace

PopupParts AddPopup(Node& parent, std::string name, const PopupOptions& options) {
  Node& node = AddRect(parent, std::move(name));
  // The dimmer is added before the window so that it lies behind it.
  PopupParts parts{.node = node, .dimmer = AddDimmer(node, options.shade)};
  Plate& frame = AddPlate(
      node, "Window", {.at = options.at, .size = options.size},
      {.tone = options.frame, .radius = 72, .outline = 8, .lip = 16, .gloss = false, .shadow = false});
  frame.blocksTouches = true;
  Node& window = frame.GetNode();
  parts.window = window;
  parts.page = AddPage(window, static_cast<bool>(options.title));
  // Without a title, `parts.title` stays empty, as `parts.close` does without a close name; check
  // either before use.
  if (options.title) {
    // A window 960 wide gets a ribbon of 620; from 980 upwards it stays at 640.
    const Vec2 size(std::min(options.size.x - 340, 640.0f), kRibbonHeight);
    parts.title = AddRibbon(window, "Ribbon", {anchor::kTop, {0, -8}, size}, options.title, options.ribbon);
  }
  if (!options.closeName.empty()) {
    parts.close = AddCloseButton(window, anchor::kTopRight, {-36, -30}, options.closeName).button;
  }
  // The move sits on the window and not on the popup's node, so the dimmer keeps its full size
  // while the window grows.
  window.Add<PlayWhenShown>(OpenWindow);
  return parts;
}

Dimmer& AddDimmer(Node& parent, Color shade) {
  auto& dimmer = AddElement<Dimmer>(parent, "Dimmer", Stretched(), shade);
  dimmer.GetNode().Add<PlayWhenShown>([&dimmer, shade](Node&) {
    // PlayWhenShown restores only scale and rotation, so the fade resets its own alpha. The target
    // comes from the captured `shade`, because `color.a` no longer holds it.
    dimmer.color.a = 0;
    return tween::Fade(dimmer, shade.a, 0.2f).SetUnscaled();
  });
  return dimmer;
}

Label& AddRibbon(Node& parent, std::string name, const Placement& placement, const Text& text, Tone tone) {
  Node& ribbon = AddRect(parent, std::move(name), placement);
  // Read once: the ends and the lettering are sized from it here and do not follow a later resize.
  const float height = RectOf(ribbon).Size().y;
  const PlateStyle endStyle{
      .tone = {tone.shade, palette::Darker(tone.shade, 0.3f)}, .radius = 22, .lip = 10, .gloss = false};
  for (const float side : {-1.0f, 1.0f}) {
    // `side` mirrors the two ends: each is moved 14 units inwards, the left one turned by 9
    // degrees and the right by -9. They are added before the plate, which covers their inner
    // parts.
    const Placement end{side < 0 ? anchor::kLeft : anchor::kRight,
                        {-side * 14, -height * 0.16f},
                        {2 * kRibbonEnd + 20, height * 0.74f}};
    AddPlate(ribbon, "End", end, endStyle).GetNode().SetLocalEuler({0, 0, -side * 9});
  }
  const PlateStyle style{.tone = tone, .radius = 36};
  Node& plate = AddPlate(ribbon, "Plate", Stretched(), style).GetNode();
  // The larger bottom margin leaves out the lip, so the title is centred on the face.
  return AddText(plate, "Title", Stretched({32, kLip + 10, 32, 10}), text, Outlined(height * 0.46f));
}

}  // namespace kestrow::kit
