#include "app/service_views/banner.h"

#include "app/service_views/house_ads.h"
#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"
#include "engine/frame/screen.h"
#include "platform/ads/local_ad_network.h"
#include "platform/platform.h"

namespace kestrow {
namespace {

using namespace kit;

constexpr int kOverEveryCanvas = std::numeric_limits<int>::max();
constexpr float kSecondsPerSlogan = 20;

class SloganRotation final : public Component {
 public:
  Handle<Shape> paper;
  Handle<Image> picture;
  Handle<Label> slogan;

 private:
  void OnEnable() override { StartRoutine(Rotate()); }

  Routine Rotate() {
    for (int number = 0;; ++number) {
      Show(HouseAdNumber(number));
      co_await RealSeconds(kSecondsPerSlogan);
    }
  }

  void Show(const HouseAd& ad) {
    paper->style.fill = ad.tone.face;
    paper->style.fillBottom = ad.tone.shade;
    picture->sprite = EmojiSprite(ad.emoji);
    Text(ad.sloganText).ShowOn(*slogan);
    PopIn(picture->GetNode());
  }
};

/// The service's shape, as large as the strip and the screen allow.
Vec2 SizeOnScreen(const BannerLayout& layout) {
  const float strip = Platform::Current().device.IsTablet() ? kTabletBannerStrip : kBannerStrip;
  return Vec2(layout.width, layout.height) * std::min(strip / layout.height, Screen::Size().x / layout.width);
}

}  // namespace

void BuildBanner(Node& root, LocalAdNetwork& ads) {
  const Vec2 size = SizeOnScreen(ads.GetBannerLayout());
  Node& canvas = AddCanvas(root, "BannerCanvas", kOverEveryCanvas);
  Button& button = AddElement<Button>(canvas, "BannerAd", {anchor::kBottom, {}, size, {0.5f, 0}});
  button.clicked.Add([&ads] { ads.Click(AdFormat::Banner); });

  Node& strip = button.GetNode();
  auto& rotation = strip.Add<SloganRotation>();
  rotation.paper =
      AddShape(strip, "Paper", Stretched(4), {.radius = 26, .outline = 5, .outlineColor = palette::kInk});
  rotation.picture = AddIcon(strip, "Picture", {anchor::kLeft, {size.y * 0.6f, 0}, Vec2(size.y * 0.68f)});
  rotation.slogan = AddText(strip, "Slogan", Stretched({size.y * 1.1f, 14, 110, 14}), "", Outlined(40));
  AddAdTag(strip, {anchor::kTopRight, {-56, -38}, {72, 44}});
}

}  // namespace kestrow
