/*
 * Builds the switch, slider, text box and joystick by putting the kit's shapes on the engine's
 * controls. The controls keep the values; the code here makes the parts and, for the slider and
 * joystick, hands them over for the control to use. The switch instead gets a SwitchLook, which
 * reads the toggle every frame and moves the knob after it.
 */
#include "art/ui/inputs.h"

#include "art/ui/icons.h"
#include "art/ui/progress.h"
#include "engine/ui/shape.h"

namespace kestrow::kit {
namespace {

constexpr PlateStyle kKnob{.tone = kPaper, .radius = kFullyRound, .lip = 8, .gloss = false};
constexpr float kStickSize = 320;

// Compares its own place, from 0 for off to 1 for on, with the toggle's value, so it needs no
// event and also follows values set silently.
class SwitchLook final : public Component {
 public:
  SwitchLook(Toggle& toggle, Shape& track, RectTransform& knob)
      : toggle_(toggle), track_(track), knob_(knob) {}

 private:
  // Jumps straight to the value, so a switch that has just appeared does not slide.
  void OnEnable() override { Show(toggle_->Value()); }
  void OnLateUpdate() override {
    if (place_ != toggle_->Value()) Show(MoveTowards(place_, toggle_->Value(), kTravelPerFrame));
  }

  void Show(float place) {
    place_ = place;
    const float eased = SmoothStep(0, 1, place);
    // The shade is above and the face below, the reverse of a raised plate, so the track looks
    // hollow.
    track_->style.fill = Lerp(kSlate.shade, kGreen.shade, eased);
    track_->style.fillBottom = Lerp(kSlate.face, kGreen.face, eased);
    // Runs over half the free width to either side: a track of 170 and a knob of 88 give -41 to
    // 41.
    knob_->SetAnchoredPosition({(eased - 0.5f) * (track_->GetRect().Size().x - knob_->Size().x), 0});
  }

  // Eight frames from end to end. An eighth is exact in a float, so the steps land on 0 and 1
  // without a remainder.
  static constexpr float kTravelPerFrame = 0.125f;

  Handle<Toggle> toggle_;
  Handle<Shape> track_;
  Handle<RectTransform> knob_;
  float place_ = 0;
};

}  // namespace

Toggle& AddToggle(Node& parent, std::string name, const Placement& placement, bool on) {
  auto& toggle = AddElement<Toggle>(parent, std::move(name), placement);
  // Set before SwitchLook is added, so its first look already matches.
  toggle.SetValueSilently(on);
  toggle.touchMargin = 10;
  Node& node = toggle.GetNode();
  Shape& track = AddShape(node, "Track", Stretched({0, 6, 0, 6}),
                          {.radius = kFullyRound, .outline = kOutline, .outlineColor = palette::kInk});
  Plate& knob = AddPlate(node, "Knob", {.size = Vec2(toggle.GetRect().Size().y)}, kKnob);
  node.Add<SwitchLook>(toggle, track, knob.GetRect());
  return toggle;
}

Slider& AddSlider(Node& parent, std::string name, const Placement& placement, float value) {
  auto& slider = AddElement<Slider>(parent, std::move(name), placement);
  const float side = slider.GetRect().Size().y;
  slider.touchMargin = 10;
  // With a side of 88 the bar is 44 high and stops 22 short of each end, under the knob.
  slider.fill =
      AddBar(slider.GetNode(), "Track", {anchor::kAcross, {}, {-side / 2, side / 2}}, {.tone = kBlue})
          .fill->GetRect();
  // Inset by half a knob at each end, so the knob's middle can reach both ends of this rect
  // without its edge leaving the slider.
  Node& travel = AddRect(slider.GetNode(), "Travel", Stretched({side / 2, 0, side / 2, 0}));
  slider.knob = AddPlate(travel, "Knob", {.size = Vec2(side)}, kKnob).GetRect();
  // Comes last, when the fill and the knob are both there to be placed.
  slider.SetValueSilently(value);
  return slider;
}

InputField& AddInputBox(Node& parent, std::string name, const Placement& placement, const Text& placeholder) {
  const BoxStyle well{.fill = palette::kMist,
                      .fillBottom = kWhite,
                      .radius = 28,
                      .outline = kOutline,
                      .outlineColor = palette::kInk};
  auto& field = AddShape(parent, std::move(name), placement, well).GetNode().Add<InputField>(Plain(), 30);
  placeholder.ShowOn(field.Placeholder());
  return field;
}

Joystick& AddJoystick(Node& parent, std::string name, const Placement& placement) {
  auto& stick = AddElement<Joystick>(parent, std::move(name), placement);
  const BoxStyle dish{.fill = palette::kInk.WithAlpha(0.35f),
                      .radius = kFullyRound,
                      .outline = 8,
                      .outlineColor = kWhite.WithAlpha(0.85f)};
  Node& base =
      AddShape(stick.GetNode(), "Base", {anchor::kBottom, {0, kStickSize}, Vec2(kStickSize)}, dish).GetNode();
  for (const float degrees : {0, 90, 180, 270}) {
    const Vec2 outwards(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    // The chevron points right, so turning it by its own bearing makes it point outwards. It sits
    // 115 units from the middle with its near edge at 91, clear of the resting knob, whose radius
    // is 74.
    AddIcon(base, "Arrow", {.at = outwards * kStickSize * 0.36f, .size = {48, 48}}, Icon::Chevron)
        .GetNode()
        .SetLocalEuler({0, 0, degrees});
  }
  stick.base = RectOf(base);
  stick.knob = AddPlate(base, "Knob", {.size = Vec2(kStickSize * 0.46f)}, {.radius = kFullyRound}).GetRect();
  return stick;
}

}  // namespace kestrow::kit
