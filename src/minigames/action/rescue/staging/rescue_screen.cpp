#include "minigames/action/rescue/staging/rescue_screen.h"

#include "art/guns/guns.h"
#include "art/model/palette.h"
#include "art/ui/kit.h"
#include "core/persistence/data_model.h"
#include "engine/math/random.h"
#include "engine/text/emoji.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/common/level_hud.h"
#include "shell/layers.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;

const kit::Tone kNight{kNavy, kInk};

Node& AddCapsule(Node& hud, std::string name, const Placement& placement) {
  return AddShape(hud, std::move(name), placement, kit::Capsule(Rgb(0x1d2740))).GetNode();
}

/// Shows `node` in one state and hides it in the other, popping it in.
SharedClip ShowClip(std::string_view node, bool shown, float pop = 0) {
  Clip clip{.length = pop > 0 ? pop : 0.1f, .loop = pop == 0};
  clip.tracks.push_back(Track::Show(std::string(node), {{0, shown}}));
  if (pop > 0)
    clip.tracks.push_back(Track::Scale(std::string(node), {{0, Vec3(1.4f)}, {pop, Vec3(1), Ease::OutBack}}));
  return clip;
}

/// White, and red while the aim ray is on a gunman ("isOnEnemy").
Animator& AddCrosshair(Node& hud) {
  Node& sight = kit::AddSight(hud, "Crosshair");
  const BoxStyle ring{.fill = kClear, .radius = kFullyRound, .outline = 12, .outlineColor = kRed};
  AddShape(sight, "OnEnemy", Stretched(), ring);
  return sight.Add<Animator>(
      AnimationGraph({{.name = "Clear", .clip = ShowClip("OnEnemy", false)},
                      {.name = "Enemy", .clip = ShowClip("OnEnemy", true, 0.15f)}},
                     {{.from = "Clear", .to = "Enemy", .when = {When::True("isOnEnemy")}, .fade = 0},
                      {.from = "Enemy", .to = "Clear", .when = {When::False("isOnEnemy")}, .fade = 0}}));
}

void AddHealth(Node& hud, RescueUIManager::Settings& ui) {
  // Clear of the shell's close button, which a side game has at the top left.
  Node& capsule = AddCapsule(hud, "Health", {anchor::kTop, {-40, -100}, {440, 96}});
  kit::AddIcon(capsule, "Heart", {anchor::kLeft, {50, 2}, {84, 84}}, EmojiSprite("💖"));
  Node& track =
      AddShape(capsule, "Track", Stretched({100, 26, 30, 26}), {.fill = kInk, .radius = 22}).GetNode();
  Shape& fill = AddShape(track, "Fill", Stretched(5), {.fill = kWhite, .radius = 18});
  fill.fillMethod = FillMethod::FromLeft;
  ui.playerHealth = fill;
}

void AddKills(Node& hud, RescueUIManager::Settings& ui) {
  Node& capsule = AddCapsule(hud, "Kills", {anchor::kTopRight, {-200, -100}, {320, 96}});
  kit::AddIcon(capsule, "Skull", {anchor::kLeft, {48, 2}, {80, 80}}, EmojiSprite("💀"));
  ui.killedEnemyText = kit::AddText(capsule, "Killed", {anchor::kRight, {-150, -2}, {100, 84}}, "0",
                                    kit::Outlined(66, kGold, TextAlign::Right));
  ui.enemyTotalCountText = kit::AddText(capsule, "Total", {anchor::kRight, {-52, -6}, {96, 76}}, "/0",
                                        kit::Outlined(50, kWhite, TextAlign::Left));
  // The skull that pops at each kill, under the cross hair.
  Node& skull = AddRect(hud, "KillSkull", {.at = {0, 190}, .size = {150, 150}});
  kit::AddIcon(skull, "Picture", Stretched(), EmojiSprite("💀"));
  skull.SetLocalScale(0);
  ui.deathIcon = skull;
}

void AddAmmo(Node& hud, RescueUIManager::Settings& ui) {
  Node& capsule = AddCapsule(hud, "Ammo", {anchor::kBottomLeft, {230, kButtonRow}, {380, 130}});
  // The gun in hand's picture, given at each equip: the offer or the inventory may change it.
  kit::AddIcon(capsule, "Gun", {anchor::kLeft, {100, 0}, {160, 120}});
  ui.ammoText =
      kit::AddText(capsule, "AmmoCount", {anchor::kRight, {-80, -2}, {150, 100}}, "0", kit::Outlined(80));
  Graphic& ring = kit::AddRing(capsule, "Reload", {anchor::kRight, {-80, 0}, {124, 124}},
                               {.tone = kit::kGold, .band = 14, .hollow = true});
  ring.fillAmount = 0;
  ui.reloadImage = ring;
}

/// A rounded white piece of a crack with a dark rim, at `at` from the crack's middle along `angle`, of `size`
/// along and across that line.
void AddSliver(Node& crack, float angle, Vec2 at, Vec2 size) {
  Node& arm = AddRect(crack, "Arm", {.size = {1, 1}}).SetLocalEuler({0, 0, angle});
  AddShape(arm, "Sliver", {.at = at, .size = size},
           {.fill = Rgb(0xf4f8ff, 0.92f),
            .radius = std::min(size.x, size.y) / 2,
            .outline = 4,
            .outlineColor = Rgb(0x1d2740, 0.7f)});
}

/// A shard along `angle`, from `from` out over `length`.
void AddShard(Node& crack, float angle, float from, float length, float width) {
  AddSliver(crack, angle, {from + length / 2, 0}, {length, width});
}

/// A pane broken by a shot, in the game's chunky finish: a frosted splash where the bullet struck, thick
/// shards that taper as they run out and bend, and two broken rings of the web between them. Each of the
/// four spots breaks its own way. They lie towards the screen's edges, clear of the gunmen in the middle
/// and of the gun at the lower right.
void AddCracks(Node& hud, RescueDamageEffectController::Settings& damage) {
  static constexpr std::array<Vec2, 4> kSpots{{{-330, 560}, {360, 620}, {-370, -330}, {-30, -700}}};
  for (int i = 0; i < std::ssize(kSpots); ++i) {
    Node& crack = AddRect(hud, fmt::format("Crack{}", i), {.at = kSpots[i], .size = {10, 10}});
    AddShape(crack, "Frost", {.size = {260, 260}},
             {.fill = Rgb(0xf4f8ff, 0.6f), .radius = kFullyRound, .blur = 30});
    // Uneven, as glass breaks: each shard's turn and reach are its own.
    constexpr int kShards = 6;
    const auto angleOf = [i](int shard) {
      return shard * (360.0f / kShards) + i * 23.0f + static_cast<float>((shard * 37 + i * 91) % 29 - 14);
    };
    const auto lengthOf = [i](int shard) { return 90.0f + 38.0f * static_cast<float>((shard * 3 + i) % 5); };
    for (int shard = 0; shard < kShards; ++shard) {
      const float angle = angleOf(shard), length = lengthOf(shard);
      // Three pieces, each narrower, make a shard that tapers from the strike.
      AddShard(crack, angle, 8, length * 0.4f, 36);
      AddShard(crack, angle, length * 0.36f, length * 0.34f, 24);
      AddShard(crack, angle, length * 0.66f, length * 0.34f, 13);
      // The ring of the web: a chord across to the next shard, nearer the strike beside a short one.
      const float half = (angleOf((shard + 1) % kShards) + (shard + 1 == kShards ? 360 : 0) - angle) / 2;
      const float radius = 0.5f * std::min(length, lengthOf((shard + 1) % kShards));
      AddSliver(crack, angle + half, {radius * std::cos(half * kDegToRad), 0},
                {15, 2 * radius * std::sin(half * kDegToRad)});
    }
    AddShape(
        crack, "Strike", {.size = {44, 44}},
        {.fill = Rgb(0xffffff), .radius = kFullyRound, .outline = 6, .outlineColor = Rgb(0x1d2740, 0.75f)});
    crack.SetActive(false);
    damage.crackObjects.emplace_back(crack);
  }
}

/// The red that flares from the edges as a hit lands, and fades ("A_RadFadeOut").
void AddRedFlash(Node& hud, RescueDamageEffectController::Settings& damage) {
  Shape& edge = AddShape(hud, "RedFlash", Stretched(-40),
                         {.fill = kClear, .outline = 220, .outlineColor = Rgb(0xd0201a, 0.7f), .blur = 220});
  Animator& animator = edge.GetNode().Add<Animator>(
      AnimationGraph({{.name = "Still", .clip = Clip{.tracks = {Track::Value("alpha", {{0, 0}})}}},
                      {.name = "A_RadFadeOut",
                       .clip = Clip{.tracks = {Track::Value("alpha", {{0, 1}, {0.6f, 0, Ease::OutQuad}})}}}},
                     {{.from = "A_RadFadeOut", .to = "Still"}}));
  animator.Bind("alpha", [shape = Handle(edge)](float alpha) {
    if (shape) shape->color.a = alpha;
  });
  damage.radAnimator = animator;
  damage.radObject = edge.GetNode();
}

Animator& AddHeadShotBanner(Node& hud) {
  Node& holder = AddRect(hud, "HeadShot", {.at = {0, 420}, .size = {620, 130}});
  Node& banner = AddRect(holder, "Banner", Stretched());
  kit::AddRibbon(banner, "Ribbon", Stretched(), kTextHeadShot, kit::kRed);
  Clip open{.length = 1.1f};
  open.tracks = {Track::Show("Banner", {{0, true}, {1.05f, false}}),
                 Track::Scale("Banner", {{0, Vec3(0.2f)},
                                         {0.18f, Vec3(1.1f), Ease::OutBack},
                                         {0.3f, Vec3(1)},
                                         {0.9f, Vec3(1)},
                                         {1.05f, Vec3(0.6f)}})};
  return holder.Add<Animator>(AnimationGraph(
      {{.name = "Hidden", .clip = ShowClip("Banner", false)}, {.name = "HsOpen", .clip = open}},
      {{.from = "HsOpen", .to = "Hidden"}}));
}

}  // namespace

RescueUIManager& AddShooterHud(Node& root, RescueBuild& build) {
  Node& hud = AddLevelHud(root);
  RescueUIManager& ui = hud.Add<RescueUIManager>();
  auto& damage = hud.Add<RescueDamageEffectController>();
  RescueDamageEffectController::Settings overlays;
  AddRedFlash(hud, overlays);
  AddCracks(hud, overlays);
  damage.Configure(std::move(overlays));
  RescueUIManager::Settings parts{.damageEffectController = damage, .crossHairAnimator = AddCrosshair(hud)};
  AddHealth(hud, parts);
  AddKills(hud, parts);
  AddAmmo(hud, parts);
  parts.hsAnimator = AddHeadShotBanner(hud);
  ui.Configure(std::move(parts));
  build.parts.hud = &ui;
  return ui;
}

void AddSightWithTheGun(const RescueBuild& build) {
  RescueLevelManager& level = *build.parts.level;
  Node& hud = build.parts.hud->GetNode();
  Node& sight = build.parts.hud->settings.crossHairAnimator->GetNode();
  // The ammunition with the picture of the gun in hand: before an equip the count would read 0.
  Node& ammo = hud.Named("Ammo");
  Image& picture = ammo.Named("Gun").Require<Image>();
  for (Node* node : {&sight, &ammo}) node->SetActive(false);
  level.OnReset.Add(sight, [&sight, &ammo] {
    for (Node* node : {&sight, &ammo}) node->SetActive(false);
  });
  level.OnFP_EquipWeapon.Add(sight, [&sight, &ammo, &picture](RescueWeaponHolder& weapon) {
    picture.sprite = GunPicture(WeaponIndexOf(weapon.GetWeaponID()));
    kit::PopIn(sight);
    kit::PopIn(ammo);
  });
  level.Completed().Add(sight, [&sight](bool) { sight.SetActive(false); });
}

void AddFirstHints(Node& hud, const RescueBuild& build) {
  RescueLevelManager& level = *build.parts.level;
  Node& shoot = *kit::AddHint(hud, "HowToShoot", kTextHowToShoot).node;
  Node& hand = kit::AddHand(hud, {.at = {60, -120}}, kit::HandMove::Hold).GetNode();
  Node& duck = *kit::AddHint(hud, "HowToDuck", kTextHowToDuck).node;
  for (Node* node : {&shoot, &hand, &duck}) node->SetActive(false);
  level.OnActivateSystems.Add(shoot, [&shoot, &hand] {
    shoot.SetActive(true);
    hand.SetActive(true);
  });
  level.OnFirstAmmoFired.Add(shoot, [&shoot, &hand, &duck, path = Handle(build.parts.path)] {
    shoot.SetActive(false);
    hand.SetActive(false);
    if (path && path->HasPointCover()) duck.SetActive(true);
  });
  build.parts.input->OnMouseUp.Add(duck, [&duck] {
    if (duck.IsActive()) kit::PopOut(duck).SetDelay(1.2f);
  });
  level.OnReset.Add(shoot, [&shoot, &hand, &duck] {
    for (Node* node : {&shoot, &hand, &duck}) node->SetActive(false);
  });
  level.Completed().Add(shoot, [&shoot, &hand, &duck](bool) {
    for (Node* node : {&shoot, &hand, &duck}) node->SetActive(false);
  });
}

Node& AddTutorialWords(Node& hud) {
  Node& words = *kit::AddHint(hud, "KnockDown", kTextKnockDown, anchor::kTop, {0, -330}).node;
  words.SetActive(false);
  return words;
}

Node& AddEnding(Node& hud, RescueLevelManager& level, bool practice) {
  Node& rescued = AddRect(hud, "Rescued", Stretched());
  AddShape(rescued, "Shade", Stretched(), {.fill = Rgb(0x1d2740, 0.35f)});
  kit::AddRibbon(rescued, "Ribbon", {.at = {0, 200}, .size = {760, 150}},
                 practice ? kTextTargetsDown : kTextRescued, kit::kGreen);
  kit::AddIcon(rescued, practice ? "Targets" : "Hostages", {.at = {0, -40}, .size = {260, 260}},
               EmojiSprite(practice ? "🎯" : "🙌"));
  rescued.Add<kit::PlayWhenShown>(kit::PopIn);
  rescued.SetActive(false);
  level.Completed().Add(hud, [&hud](bool won) {
    if (!won) ShowVerdictRibbon(hud, {.at = {0, 200}, .size = {720, 140}}, false, kTextOfficerDown);
  });
  return rescued;
}

SwatGunPopup& AddGunOffer(Node& root, RescueLevelManager& level, int offered) {
  Node& canvas = AddCanvas(root, "Offer", layers::kLevelOverlay + 1);
  const kit::PopupParts popup =
      kit::AddPopup(canvas, "GunOffer", {.title = kTextOfferTitle, .size = {900, 1240}, .closeName = ""});
  auto& offer = popup.node->Add<SwatGunPopup>();
  const int index = WeaponIndexOf(offered);
  Node& page = *popup.page;
  SwatGunPopup::Settings settings{
      .rescueLvManager = level,
      .weapon = {.weaponData = Weapons().at(index), .sprite = GunPicture(index)},
      .weaponImg = kit::AddIcon(page, "Gun", {anchor::kTop, {0, -180}, {520, 300}})};
  const auto stat = [&page](std::string name, float y, const char* emoji, kit::Tone tone) -> Handle<Slider> {
    Node& row = AddRect(page, std::move(name), {anchor::kTop, {0, y}, {640, 64}});
    kit::AddIcon(row, "Icon", {anchor::kLeft, {32, 0}, {58, 58}}, EmojiSprite(emoji));
    return kit::AddBar(row, "Bar", {anchor::kAcross, {40, 0}, {-90, 40}}, {.tone = tone}).slider;
  };
  settings.damageSlider = stat("Damage", -380, "💥", kit::kRed);
  settings.firerateSlider = stat("FireRate", -460, "⚡", kit::kGold);
  settings.reloadSlider = stat("Reload", -540, "🔄", kit::kBlue);
  settings.magazineSlider = stat("Magazine", -620, "🔋", kit::kGreen);
  const kit::ButtonParts take =
      kit::AddVideoButton(page, "OfferButton", {anchor::kBottom, {0, 230}, {560, 170}}, kTextTakeIt);
  take.button->clicked.Add(offer, &SwatGunPopup::OpenMiniGun);
  const kit::ButtonParts no =
      kit::AddTextButton(page, "NoThanksButton", {anchor::kBottom, {0, 80}, {440, 100}}, kTextNoThanks,
                         kit::Outlined(48, kMist));
  no.button->clicked.Add(offer, &SwatGunPopup::OnNoThanksBtnClick);
  settings.noThanksBtnObj = no.node;
  offer.Configure(std::move(settings));
  return offer;
}

}  // namespace kestrow::Rescue
