#include "gallery/sheet.h"
#include "minigames/airport/sniffer_dog/staging/suitcase_contents.h"

namespace kestrow::gallery {
namespace {

// What the sniffer dog's passengers pack, as the customs officer sees it from above.
const Sheet kSuitcases("suitcases", [](Studio& studio) {
  for (int i = 0; i <= static_cast<int>(SnifferDog::Contents::Socks); ++i) {
    const auto contents = static_cast<SnifferDog::Contents>(i);
    studio.Photo("", [contents](Node& n) { SnifferDog::AddContents(n, contents, {}); },
                 {.width = 276, .height = 220, .yaw = 180, .pitch = 55});
  }
});

}  // namespace
}  // namespace kestrow::gallery
