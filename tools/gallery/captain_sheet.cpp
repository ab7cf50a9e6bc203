/*
 * Defines a sheet that takes one screenshot of 270 by 360 for each of the captain's pictures,
 * shown as an icon over a plain shape in the sky colour.
 */
#include "art/ui/kit.h"
#include "gallery/sheet.h"
#include "shell/captain/captain_pictures.h"

namespace kestrow::gallery {
namespace {

const Sheet kCaptain("captain", [](Studio& studio) {
  for (const Sprite& pose : CaptainPictures()) {
    const auto show = [pose](Scene& scene) {
      Node& canvas = AddCanvas(scene, "Canvas");
      AddShape(canvas, "Sky", Stretched(-4), {.fill = palette::kSky});
      kit::AddIcon(canvas, "Pose", Stretched(), pose);
    };
    studio.Screenshot("", show, {.width = 270, .height = 360});
  }
});

}  // namespace
}  // namespace kestrow::gallery
