/*
 * Puts one screenshot per X-ray picture record into the gallery, with the picture drawn over a
 * darkened navy screen.
 */
#include "art/ui/kit.h"
#include "gallery/sheet.h"
#include "minigames/airport/xray_baggage/staging/xray_pictures.h"

namespace kestrow::gallery {
namespace {

const Sheet kXray("xray", [](Studio& studio) {
  for (const XrayBaggage::XrayPictureData& picture : XrayBaggage::LoadXrayRecords().pictures) {
    // Copies the record into the lambda, so drawing does not depend on the loop's reference.
    const auto show = [picture](Scene& scene) {
      Node& canvas = AddCanvas(scene, "Canvas");
      AddShape(canvas, "Screen", Stretched(-4), {.fill = palette::Darker(palette::kNavy, 0.5f)});
      kit::AddIcon(canvas, "Picture", Stretched(), XrayBaggage::XrayPicture(picture));
    };
    studio.Screenshot("", show, {.width = 232, .height = 310});
  }
});

}  // namespace
}  // namespace kestrow::gallery
