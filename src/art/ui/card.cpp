/*
 * Builds a card as a stack of nodes and repaints that stack whenever its state changes. AddCard
 * makes the halo, plate, picture and words in that order, so each lies over the ones before. It
 * ends with SetState, which reaches through the plate, icon, halo, rays, check and lock without
 * testing them, so all of these must be built first. Only the band and the amount may be missing,
 * and those are tested.
 */
#include "art/ui/card.h"

#include "art/ui/attention.h"
#include "art/ui/motion.h"
#include "art/ui/press_feedback.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_tweens.h"

namespace kestrow::kit {
namespace {

constexpr float kRadius = 34;
constexpr float kBandHeight = 58;
constexpr float kAmountHeight = 62;

struct CardLook {
  Tone plate;
  Color band;
  float contentAlpha = 1;
};

CardLook LookOf(CardState state) {
  switch (state) {
    case CardState::Current: return {{Rgb(0xffe08a), palette::kDeepGold}, palette::kOrange};
    case CardState::Done: return {{Rgb(0xd3f3da), Rgb(0x9fd8ad)}, palette::kGreen, 0.45f};
    case CardState::Locked: return {{palette::kSilver, palette::kSlate}, palette::kDeepSlate, 0.6f};
    default: return {kMist, palette::kBlue};
  }
}

Node& AddHalo(Node& body) {
  // The halo reaches 11 units past the body on each side, and its radius grows by the same 11, to
  // 45, so its corners stay parallel to the plate's.
  Shape& halo =
      AddShape(body, "Halo", Stretched(-11), {.fill = palette::kGold, .radius = kRadius + 11, .blur = 5});
  halo.GetNode().Add<PlayWhenShown>([&halo](Node&) {
    // Each showing starts from full strength, whatever alpha the last one stopped at.
    halo.color.a = 1;
    return tween::Fade(halo, 0.35f, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo)
        .SetUnscaled();
  });
  return halo.GetNode();
}

/// What the header and the amount leave for the picture.
Node& AddCardStage(Node& body, const CardOptions& options) {
  // Insets run left, bottom, right, top. A card of 260 by 300 with both header and amount keeps
  // 300 - 78 - 82 = 140 units of height and 220 of width.
  return AddRect(
      body, "Stage",
      Stretched({20, options.amount ? kAmountHeight + 16 : 28, 20, options.header ? kBandHeight + 24 : 20}));
}

}  // namespace

void Card::SetState(CardState state) {
  state_ = state;
  const CardLook look = LookOf(state);
  plate->style.tone = look.plate;
  if (band_) band_->color = look.band;
  if (amount) amount->GetNode().SetActive(state != CardState::Done);
  // Touches only the alpha, so a tint given to the icon outlasts a change of state.
  icon->color.a = look.contentAlpha;
  icon->greyscale = state == CardState::Locked ? 1 : 0;
  halo_->SetActive(state == CardState::Current);
  rays_->SetActive(state == CardState::Current);
  check_->SetActive(state == CardState::Done);
  lock_->SetActive(state == CardState::Locked);
}

void Card::AddPicture(Node& stage, const Sprite& picture) {
  // Read once, here: the icon stretches with the stage later, but rays, check and lock keep the
  // size worked out now. A side of 140 gives rays of 252 and a lock of 77.
  const float side = std::min(RectOf(stage).Size().x, RectOf(stage).Size().y);
  rays_ = AddSunburst(stage, {.size = Vec2(side * 1.8f)}, kWhite).GetNode();
  icon = AddIcon(stage, "Icon", Stretched(), picture);
  check_ =
      AddIcon(stage, "Check", {.at = {0, -side * 0.2f}, .size = Vec2(side * 0.95f)}, Icon::Check).GetNode();
  check_->Add<PlayWhenShown>(PopIn);
  lock_ = AddIcon(stage, "Lock", {.at = Vec2(0.4f, -0.2f) * side, .size = Vec2(side * 0.55f)}, Icon::Lock)
              .GetNode();
}

void Card::AddWords(Node& body, const CardOptions& options) {
  if (options.header) {
    // The band is 10 units in from the card's edges, hence a radius 10 smaller than the plate's.
    band_ = AddShape(body, "Band", {anchor::kTopEdge, {0, -10}, {-20, kBandHeight}, {0.5f, 1}},
                     {.radius = kRadius - 10});
    header = AddText(band_->GetNode(), "Header", Stretched({12, 4, 12, 0}), options.header,
                     Outlined(kSmallText + 2));
  }
  if (options.amount) {
    amount = AddText(body, "Amount", {anchor::kBottomEdge, {0, 18}, {-24, kAmountHeight}, {0.5f, 0}},
                     options.amount, Outlined(50));
  }
}

Card& AddCard(Node& parent, std::string name, const Placement& placement, const CardOptions& options) {
  Node& node = AddRect(parent, std::move(name), placement);
  auto& card = node.Add<Card>();
  if (options.pressable) card.button = node.Add<Button>();
  // On a pressable card the parts hang from the press body, to sink with it; otherwise they sit on
  // the card's own node.
  Node& body = card.button ? AddPressBody(*card.button) : node;
  if (card.button) node.Require<PressFeedback>().greyWhenOff = false;
  card.halo_ = AddHalo(body);
  card.plate = AddPlate(body, "Plate", Stretched(), Matte(kMist, kRadius));
  card.AddPicture(AddCardStage(body, options), options.icon);
  card.AddWords(body, options);
  card.SetState(options.state);
  return card;
}

}  // namespace kestrow::kit
