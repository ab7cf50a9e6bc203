/*
 * Assembles buttons from a touchable node, a body that answers presses and, for most kinds, a
 * plate with an icon or words. AddBareButton makes the base, AddPlateButton covers it and narrows
 * `face` to the area inside the plate, and the public functions fill that face. Sizes are derived
 * from rectangles already in place, so a container has to be added before its contents are
 * measured. Parts that a button does not have stay unset in ButtonParts.
 */
#include "art/ui/buttons.h"

#include "art/ui/motion.h"
#include "art/ui/press_feedback.h"
#include "engine/ui/layout/layouts.h"

namespace kestrow::kit {
namespace {

constexpr float kSidePadding = 24;
constexpr float kIconGap = 16;
constexpr float kCaptionShare = 0.3f;
constexpr float kCloseSize = 108;

ButtonParts AddBareButton(Node& parent, std::string name, const Placement& placement) {
  auto& button = AddElement<Button>(parent, std::move(name), placement);
  return {.node = button.GetNode(), .button = button, .face = AddPressBody(button)};
}

ButtonParts AddPlateButton(Node& parent, std::string name, const Placement& placement,
                           const ButtonOptions& options) {
  ButtonParts parts = AddBareButton(parent, std::move(name), placement);
  const float height = RectOf(*parts.node).Size().y;
  // Corners and lip grow with the height within limits. A height of 150 gives a radius of 42;
  // under about 86 it stays at 24, and over about 186 at 52.
  const PlateStyle style{.tone = options.tone,
                         .radius = options.round ? kFullyRound : Clamp(height * 0.28f, 24, 52),
                         .lip = Clamp(height * 0.1f, 8, kLip)};
  parts.plate = AddPlate(*parts.face, "Plate", Stretched(), style);
  // From here on `face` is the inside of the plate and no longer the whole press body, so what
  // callers add moves with the plate.
  parts.face = AddRect(parts.plate->GetNode(), "Face", OnFace(style));
  auto& feedback = parts.node->Require<PressFeedback>();
  feedback.plate = parts.plate;
  feedback.content = RectOf(*parts.face);
  // Only the plate pulses; the button's own node is left alone.
  if (options.pulse) parts.plate->GetNode().Add<PlayWhenShown>(Pulse);
  return parts;
}

/// As wide as its words up to `room`, so that the icon stays beside them.
Label& AddFittedText(Node& column, std::string name, Vec2 room, const Text& text, const TextStyle& style) {
  Label& label = AddText(column, std::move(name), {.size = room}, text, style);
  label.GetNode().Add<SizeFitter>(FitOptions{.width = true, .least = {1, 0}, .most = room});
  return label;
}

void AddWords(ButtonParts& parts, Node& row, Vec2 room, const ButtonOptions& options) {
  Node& column = AddElement<ColumnLayout>(row, "Words", {.size = room}).GetNode();
  // The column has to shrink with its lines, or it would keep the full width of the room and hold
  // the words away from the icon.
  column.Add<SizeFitter>(FitOptions{.width = true});
  // In a room 100 high the caption takes 30 and leaves 70 for the label, whose text is then 50.4
  // high unless kBannerText is less.
  const float captionHeight = options.caption ? room.y * kCaptionShare : 0;
  const Vec2 mainRoom(room.x, room.y - captionHeight);
  // With a caption under it, the word leaves room below for the scripts that reach under their line.
  const float suited = std::min(mainRoom.y * (options.caption ? 0.72f : 0.55f), kBannerText);
  // A `textSize` above 0 is taken as it stands, without the kBannerText limit; otherwise the size
  // comes from the room.
  parts.label = AddFittedText(column, "Label", mainRoom, options.text,
                              Outlined(options.textSize > 0 ? options.textSize : suited));
  if (!options.caption) return;
  parts.caption = AddFittedText(column, "Caption", {room.x, captionHeight}, options.caption,
                                Plain(captionHeight * 0.85f, palette::kInk.WithAlpha(0.75f)));
}

}  // namespace

ButtonParts AddButton(Node& parent, std::string name, const Placement& placement,
                      const ButtonOptions& options) {
  ButtonParts parts = AddPlateButton(parent, std::move(name), placement, options);
  Node& row = AddElement<RowLayout>(*parts.face, "Row", Stretched({kSidePadding, 6, kSidePadding, 6}),
                                    LineOptions{.spacing = kIconGap})
                  .GetNode();
  Vec2 room = RectOf(row).Size();
  if (options.icon) {
    // The icon stops growing at 120, which a row reaches at a height of about 136.
    const float side = std::min(room.y * 0.88f, 120.0f);
    parts.icon = AddIcon(row, "Icon", {.size = Vec2(side)}, options.icon);
    // Keeps the words from claiming the icon's place. In a row of 400 by 100 the icon takes 88 and
    // the gap 16, which leaves 296.
    room.x -= side + kIconGap;
  }
  // The caption is made along with the words, so it appears only on a button that has text.
  if (options.text) AddWords(parts, row, room, options);
  return parts;
}

ButtonParts AddVideoButton(Node& parent, std::string name, const Placement& placement, const Text& text,
                           const Text& caption, Tone tone) {
  ButtonParts parts =
      AddButton(parent, std::move(name), placement,
                {.tone = tone, .text = text, .caption = caption, .icon = IconSprite(Icon::Video)});
  // An icon is always passed above, so this part exists; AddButton leaves it unset without one.
  parts.icon->GetNode().Add<PlayWhenShown>(Wiggle);
  return parts;
}

ButtonParts AddIconButton(Node& parent, std::string name, const Placement& placement,
                          const ButtonOptions& options) {
  ButtonParts parts = AddPlateButton(parent, std::move(name), placement, options);
  // A round face cuts off the corners, so its icon needs the wider margin: 16 instead of 10 on a
  // face 100 high.
  const float margin = RectOf(*parts.face).Size().y * (options.round ? 0.16f : 0.1f);
  // Added to one margin and taken from the opposite one, so the icon moves up to clear the caption
  // and keeps its height.
  const float lift = options.caption ? margin * 0.7f : 0;
  parts.icon =
      AddIcon(*parts.face, "Icon", Stretched({margin, margin + lift, margin, margin - lift}), options.icon);
  if (options.caption) {
    parts.caption = AddText(*parts.face, "Caption", {anchor::kBottomEdge, {0, -6}, {30, 44}}, options.caption,
                            Outlined(kSmallText));
  }
  return parts;
}

ButtonParts AddTextButton(Node& parent, std::string name, const Placement& placement, const Text& text,
                          const TextStyle& style) {
  // There is no plate here: the label lies straight on the press body, and `plate` stays unset.
  ButtonParts parts = AddBareButton(parent, std::move(name), placement);
  parts.label = AddText(*parts.face, "Label", Stretched(), text, style);
  return parts;
}

ButtonParts AddCloseButton(Node& parent, Anchors anchors, Vec2 at, std::string name) {
  // Equal sides make the fully rounded plate a circle.
  return AddIconButton(parent, std::move(name), {anchors, at, Vec2(kCloseSize)},
                       {.tone = kRed, .icon = IconSprite(Icon::Cross), .round = true});
}

}  // namespace kestrow::kit
