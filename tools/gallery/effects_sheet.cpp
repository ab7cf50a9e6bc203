/*
 * Films the world effects beside a civilian and takes screenshots of the interface effects on a
 * canvas. The first sheet is driven by the kTakes table, whose rows set the effect, its height,
 * its duration and how much space the frame leaves around it. The second calls a local helper once
 * for each moment to be shown, because interface effects need a whole scene with a camera and a
 * canvas instead of a stage node.
 */
#include "art/effects/ui_effects.h"
#include "art/model/palette.h"
#include "art/people/cast.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

struct Take {
  const char* name;
  Effect effect;
  float height;  ///< Of the emitter, beside a figure for scale.
  float seconds;
  // Half the width of the frame; rows that leave it out get 1.2, a frame 2.4 wide and 2.4 high.
  float reach = 1.2f;
};

constexpr Take kTakes[] = {{"Confetti", Effect::Confetti, 0, 2.4f, 2.2f},
                           {"Sparkle", Effect::Sparkle, 1, 0.8f},
                           {"Dust", Effect::Dust, 0.1f, 0.7f},
                           {"Hit stars", Effect::HitStars, 1.3f, 0.6f},
                           {"Poof", Effect::Poof, 0.9f, 0.7f},
                           {"Explosion", Effect::Explosion, 0.5f, 1.1f, 2.6f},
                           {"Twinkle", Effect::Twinkle, 1, 2},
                           {"Dust trail", Effect::DustTrail, 0, 1},
                           {"Smoke", Effect::Smoke, 0.2f, 2.4f},
                           {"Fire", Effect::Fire, 0.2f, 1.2f},
                           {"Pepper spray", Effect::PepperSpray, 1.3f, 0.8f},
                           {"Electric", Effect::Electric, 0.9f, 0.6f}};

const Sheet kInTheWorld("effects", [](Studio& studio) {
  for (const Take& take : kTakes) {
    const auto build = [&](Node& node) {
      // Stands to the side and behind the origin, where the emitter is, so the figure gives scale
      // without standing in the effect.
      AddCivilian(node, 0, {.position = {0.4f, 0, -0.5f}});
      AddEffect(node, take.effect, {.position = kUp * take.height}, EffectStart::OnEnable);
    };
    // The frame is as high as it is wide, to match the square picture: the explosion's reach of
    // 2.6 gives 5.2 by 5.2, starting at the ground.
    const Bounds frame{{-take.reach, 0, 0}, {take.reach, 2 * take.reach, 0}};
    studio.Film(take.name, build, take.seconds, 8,
                {.width = 206, .height = 206, .frame = frame, .afterSeconds = 0.06f});
  }
});

const Sheet kOnScreen("effects-ui", [](Studio& studio) {
  const auto show = [&](const char* name, UiEffect effect, Placement placement, float seconds) {
    const auto build = [&](Scene& scene) {
      // The scene starts from this builder, so it adds its own camera; the same navy at both ends
      // of the sky gives a plain backdrop.
      scene.AddRoot("Camera").Add<Camera>().sky = Sky{palette::kNavy, palette::kNavy};
      PlayUiEffect(AddCanvas(scene, "Canvas"), effect, placement);
    };
    studio.Screenshot(name, build, {.width = 270, .height = 480, .afterSeconds = seconds});
  };
  show("Confetti", UiEffect::Confetti, {}, 0.3f);
  // The same effect as the line above, caught 1.1 seconds further on.
  show("Confetti, later", UiEffect::Confetti, {}, 1.4f);
  show("Confetti rain", UiEffect::ConfettiRain, {.anchors = anchor::kTop}, 4);
  show("Sparkle", UiEffect::Sparkle, {}, 0.25f);
  show("Stars", UiEffect::Stars, {}, 0.3f);
  show("Twinkle", UiEffect::Twinkle, {}, 2);
});

}  // namespace
}  // namespace kestrow::gallery
