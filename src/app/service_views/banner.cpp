/*
 * Builds the banner strip as one large button on a canvas of its own, and rotates the house ads on
 * it. The strip's size comes from the network's layout, and the emblem and slogan are placed in
 * proportion to its height. A routine on the strip then swaps colours, emoji and slogan for as
 * long as it runs, while a click goes to the network.
 */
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

constexpr int kTextAd = 10300;
constexpr int kOverEveryCanvas = std::numeric_limits<int>::max();
constexpr float kSecondsPerSlogan = 20;

class SloganRotation final : public Component {
 public:
  Handle<Shape> paper;
  Handle<Image> picture;
  Handle<Label> slogan;

 private:
  // Each enabling starts again from ad 0, which is drawn before the first wait, so the three
  // handles must be set by then.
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
    Bump(picture->GetNode());
  }
};

/// The most room that the word for an ad takes in any language; the slogan keeps clear of it.
constexpr float kTagWidth = 212;

/// A gold tag that fits its word, growing leftwards from the strip's corner.
void AddAdTag(Node& strip) {
  const BoxStyle style{.fill = palette::kGold, .radius = 14, .outline = 4, .outlineColor = palette::kInk};
  Node& tag =
      AddShape(strip, "AdTag", {anchor::kTopRight, {-16, -40}, {116, 48}, {1, 0.5f}}, style).GetNode();
  constexpr float kPadding = 12;
  // At most 188 wide, so that with 12 of padding on either side the tag never outgrows kTagWidth.
  const Vec2 room(kTagWidth - 2 * kPadding, 40);
  Label& label = AddText(tag, "Label", {.size = room}, kTextAd, Plain(32));
  label.GetNode().Add<SizeFitter>(FitOptions{.width = true, .most = room});
  tag.Add<RowLayout>(LineOptions{.padding = {kPadding, 4, kPadding, 4}});
  tag.Add<SizeFitter>(FitOptions{.width = true, .least = {116, 0}});
}

/// The service's shape, as large as the strip and the screen allow.
Vec2 SizeOnScreen(const BannerLayout& layout) {
  const float strip = Platform::Current().device.IsTablet() ? kTabletBannerStrip : kBannerStrip;
  // One factor for both sides keeps the layout's shape. A 320 by 50 layout, with a strip 150 high
  // and a screen 900 wide, is scaled by the smaller of 3 and 2.8125, to 900 by about 141.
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
  rotation.picture = AddEmblem(strip, {anchor::kLeft, {size.y * 0.56f, 0}, Vec2(size.y * 0.76f)});
  // The tag ends at most 228 from the right edge (16 + 212), so an inset of 234 leaves the slogan
  // a gap of 6.
  rotation.slogan = AddText(strip, "Slogan", Stretched({size.y, 14, kTagWidth + 22, 14}), "", Outlined(44));
  AddAdTag(strip);
}

}  // namespace kestrow
