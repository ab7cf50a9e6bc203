/*
 * Builds the hidden icons that fly a reward to its counter, and wires the home page's five. A
 * flyer borrows its sprite from the counter's icon and holds handles to two things there: that
 * icon, and sparks added beside it. Its onEndAction calls the page method given for that flyer.
 */
#include "shell/home/flyer_view.h"

#include "art/ui/kit.h"
#include "engine/ui/ui_particles.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

constexpr float kFlightSeconds = 0.8f;

Node& AddArrivalSparks(const kit::PillParts& counter, const std::string& name) {
  const ParticleOptions sparks{.burst = 14,
                               .lifetime = {0.3f, 0.5f},
                               .speed = {260, 520},
                               .drag = 4,
                               .size = {34, 60},
                               .endSize = 0.3f,
                               .colors = {kWhite, palette::kYellow},
                               .shape = ParticleShape::Sparkle};
  // Beside the icon and not under it, since the icon pulses.
  return AddElement<UiParticles>(*counter.node, name + "Sparks", counter.icon->GetRect().GetPlacement(),
                                 sparks)
      .GetNode()
      .SetActive(false);
}

}  // namespace

// The counter must be built already, since its icon is read here. Each call adds sparks of its own
// to the counter, so the two flyers for gold leave two sets there.
UFOItem& AddFlyer(Node& layer, const std::string& name, const kit::PillParts& counter, Vec2 showPos) {
  Node& node = AddRect(layer, name, {.size = {150, 150}}).SetActive(false);
  Node& content = AddRect(node, "Content");
  content.Add<kit::PlayWhenShown>(kit::PopIn);
  kit::AddSunburst(content, {.size = {330, 330}});
  kit::AddIcon(content, "Icon", Stretched(), counter.icon->sprite);

  auto& flyer = node.Add<UFOItem>();
  flyer.showPos = showPos;
  flyer.speed = kFlightSeconds;
  flyer.content = content;
  flyer.rewardTxt =
      kit::AddText(content, "Amount", {.at = {0, -104}, .size = {280, 90}}, "", kit::Outlined(72));
  flyer.endPointParticle = AddArrivalSparks(counter, name);
  flyer.endPointScaleObj = counter.icon->GetNode();
  return flyer;
}

void BuildHomeFlyers(HomeSlots& slots) {
  MainPageManager& page = *slots.mainPage;
  // The return type is spelled out because plain deduction would drop the reference and return a
  // copy.
  const auto add = [&](const char* name, const kit::PillParts& counter, Vec2 from, auto onEnd) -> UFOItem& {
    UFOItem& flyer = AddFlyer(*slots.flyerLayer, name, counter, from);
    flyer.onEndAction.Add(page, onEnd);
    return flyer;
  };
  // These three start 270 units apart across the screen, so their 150-unit icons do not overlap if
  // they fly together. The two gift flyers below share one start.
  page.goldUFO = add("GoldFlyer", slots.gold, {-270, -250}, &MainPageManager::OnGoldUFOEnd);
  page.diamondUFO = add("DiamondFlyer", slots.diamonds, {0, -330}, &MainPageManager::OnDiamondUFOEnd);
  page.xpUFO = add("XpFlyer", slots.xp, {270, -250}, &MainPageManager::OnXPUFOEnd);
  page.goldBarUFO = add("GoldGiftFlyer", slots.gold, {0, 150}, &MainPageManager::OnGoldBarUFOEnd);
  page.diamondBarUFO =
      add("DiamondGiftFlyer", slots.diamonds, {0, 150}, &MainPageManager::OnDiamondBarUFOEnd);
}

}  // namespace kestrow
