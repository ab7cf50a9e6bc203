/*
 * Lends out the level's bullets, armour, bots and damage texts and replays its impact effects, so
 * that play reuses objects instead of making them for each shot. The pools are stocked in OnCreate
 * from their settings, and a lent piece goes back through a callback that its pool gave it
 * beforehand. Bullets, armour and texts are made on demand when none is idle; bots are limited to
 * those in the settings, and effects are used in turn without being lent. A shot is aimed by
 * Shoot, casts its ray as it opens, and deals its damage when its flight ends.
 */
#include "minigames/action/rescue/pools.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/action/rescue/equipment.h"
#include "minigames/action/rescue/rescue_hud.h"
#include "minigames/action/rescue/weapons.h"

namespace kestrow::Rescue {

// ---- Bullets

void BulletProjectile::Open(const RescueWeaponHolder& weapon) {
  // The bullet's pose must already be set, as CastRay reads it. The flag is cleared first because
  // a ray that misses returns the bullet before Open ends, and the node is activated before
  // AutoClosing, which does nothing on an inactive one.
  returned_ = false;
  GetNode().SetActive(true);
  damage_ = weapon.GetDamage();
  AutoClosing();
  CastRay();
}

void BulletProjectile::CastRay() {
  const Node& node = GetNode();
  const std::optional<CastHit> hit = Physics::Raycast(Ray{node.Position(), Normalized(node.Forward())});
  if (!hit) return Return();
  const Vec3 point = hit->point, normal = hit->normal;
  const Handle<Node> target = hit->GetNode();
  flight_.Kill();
  // The flight lasts 1 / speed seconds whatever the distance: a speed of 12 gives 0.083 s. The
  // floor of 0.01 keeps a zero speed from dividing by zero.
  flight_ = tween::Move(GetNode(), point, 1 / std::max(speed, 0.01f))
                .SetEase(Ease::OutCubic)
                .OnComplete([this, point, normal, target] { OnHit(point, normal, target); });
}

// The target is tested again on landing, since it may have gone during the flight. Its surface is
// read before the damage, which can change it, and a target that takes no damage fires no impact.
void BulletProjectile::OnHit(Vec3 point, Vec3 normal, Handle<Node> target) {
  if (IDamagable* damagable = target ? DamagableOn(*target) : nullptr) {
    const BulletMuzzleType muzzle = damagable->GetMuzzleType();
    damagable->GetDamage(damage_);
    if (impact_) impact_->Fire(point, normal, muzzle);
  }
  Return();
}

void BulletProjectile::AutoClosing() {
  if (!GetNode().IsActive()) return;
  autoClose_.Stop();
  autoClose_ = After(5, [this] { Close(); });
}

// Only the first call in a flight gets through; a second would put the bullet in the pool twice
// and could lend it to two shots at once.
void BulletProjectile::Return() {
  if (std::exchange(returned_, true)) return;
  if (OnReturnToPool_) OnReturnToPool_(*this);
}

void BulletPool::OnCreate() {
  bulletPool_.Fill(settings.poolSize, [this]() -> BulletProjectile& { return CreateBullet(); });
}

BulletProjectile& BulletPool::CreateBullet() {
  // A bullet is seen only by what it hits: its flight is a ray, over in a twelfth of a second, and the
  // muzzle's flash and the impact show the shot.
  Node& node = GetNode().AddChild("Bullet");
  BulletProjectile& bullet = node.Add<BulletProjectile>();
  bullet.aimTransform = settings.aimTransform;
  bullet.impact_ = &impact;
  bullet.OnReturnToPool_ = [this](BulletProjectile& back) { ReturnBulletToPool(back); };
  node.SetActive(false);
  return bullet;
}

void BulletPool::ReturnBulletToPool(BulletProjectile& bullet) {
  bullet.Close();
  bulletPool_.GiveBack(bullet);
}

void BulletPool::Shoot(const RescueWeaponHolder& weapon, Vec3 direction) {
  BulletProjectile& bullet = bulletPool_.TakeOrMake([this]() -> BulletProjectile& { return CreateBullet(); });
  const Node& muzzle = weapon.GetPivotTransform();
  bullet.GetNode().SetPosition(muzzle.Position());
  bullet.GetNode().SetRotation(LookRotation(direction, muzzle.Up()));
  bullet.Open(weapon);
}

void BulletPool::GetBulletFromPool(RescueWeaponHolder& weapon) {
  const Node& muzzle = weapon.GetPivotTransform();
  if (!weapon.IsBuckShot()) return Shoot(weapon, muzzle.Forward());
  // One pellet straight on, and one strayed into each quarter by 1/99 to 1/30 of a unit along either axis.
  const Vec3 u = Normalized(muzzle.Up()), r = Normalized(muzzle.Right());
  // A draw of 50 strays by 1/50, or 0.02, which is 0.2 units aside at a range of 10. Each pellet
  // is a bullet of its own with the gun's full damage, so five hits deal it five times.
  int stray[8];
  for (int& each : stray) each = Random().Range(30, 100);
  const auto part = [&](int i) { return 1.0f / static_cast<float>(stray[i]); };
  const Vec3 offsets[5] = {{},
                           r * part(0) - u * part(1),
                           u * part(2) + r * part(3),
                           -r * part(4) - u * part(5),
                           u * part(6) - r * part(7)};
  for (const Vec3 offset : offsets) {
    const Vec3 sum = muzzle.Forward() + offset;
    Shoot(weapon, Length(sum) < 0.00001f ? muzzle.Forward() : Normalized(sum));
  }
}

// ---- Armour

void EquipmentPool::OnCreate() {
  for (const ArmorType type : {ArmorType::helmet, ArmorType::chestArmor}) {
    const Kind kind = *PoolOf(type);
    if (!kind.data.armorTemplate) continue;
    kind.armorPool.Fill(kind.data.poolSize,
                        [this, &data = kind.data]() -> BotArmorHolder& { return CreatePiece(data); });
  }
}

BotArmorHolder& EquipmentPool::CreatePiece(const ArmorPoolData& data) {
  BotArmorHolder& piece = data.armorTemplate(ParentOf(data));
  piece.Init([this](BotArmorHolder& back) { ReturnEquipmentToPool(back); });
  piece.ResetItem();
  return piece;
}

std::optional<EquipmentPool::Kind> EquipmentPool::PoolOf(ArmorType type) {
  if (type == ArmorType::helmet) return Kind{settings.helmetEquiptmentPool, helmetArmorPool_};
  if (type == ArmorType::chestArmor) return Kind{settings.chestEquiptmentPool, chestArmorPool_};
  return std::nullopt;
}

BotArmorHolder* EquipmentPool::GetArmorFromPool(Node& parent, ArmorType type, const TransformData& pose) {
  const std::optional<Kind> kind = PoolOf(type);
  if (!kind || !kind->data.armorTemplate) return nullptr;
  BotArmorHolder& piece = kind->armorPool.TakeOrMake(
      [this, &data = kind->data]() -> BotArmorHolder& { return CreatePiece(data); });
  piece.SetTransform(parent, pose);
  return &piece;
}

// The piece's own type picks the pool. It is taken off the wearer's bone, so that it does not stay
// part of a bot that is itself reused.
void EquipmentPool::ReturnEquipmentToPool(BotArmorHolder& piece) {
  const std::optional<Kind> kind = PoolOf(piece.settings.armorData.armorType);
  if (!kind) return;
  piece.GetNode().SetParent(ParentOf(kind->data));
  piece.ResetItem();
  kind->armorPool.GiveBack(piece);
}

int EquipmentPool::Idle(ArmorType type) const {
  return (type == ArmorType::helmet ? helmetArmorPool_ : chestArmorPool_).Idle();
}

// ---- Bots

void RescueBotPool::OnCreate() {
  // A bot's kind is its index in the settings' list, so the BotId of both profile and bot must
  // match that index.
  botPool_.resize(settings.botPool.size());
  for (std::size_t kind = 0; kind < settings.botPool.size(); ++kind) {
    for (const Handle<RescueEnemyBot>& bot : settings.botPool[kind].bots) {
      bot->Init([this](RescueEnemyBot& dead) { ReturnBotToPool(dead); });
      bot->GetNode().SetActive(false);
      botPool_[kind].Add(*bot);
    }
  }
}

Pool<RescueEnemyBot>* RescueBotPool::IdleOf(int kind) {
  return kind < 0 || kind >= std::ssize(botPool_) ? nullptr : &botPool_[kind];
}

RescueEnemyBot* RescueBotPool::GetBotFromPool(const BotProfileScriptable& profile) {
  Pool<RescueEnemyBot>* pool = IdleOf(profile.BotId);
  RescueEnemyBot* idle = pool ? pool->Take() : nullptr;
  // No bot is made on demand, and the path still counts an absent one towards its point's total,
  // so the settings must hold enough of each kind to stand at once.
  if (!idle) {
    Log::Error("[RescueBotPool] no idle bot of kind {} to place", profile.BotId);
    return nullptr;
  }
  RescueEnemyBot& bot = *idle;
  activeBots_.emplace_back(bot);
  bot.SetBot(profile);
  return &bot;
}

void RescueBotPool::ReturnBotToPool(RescueEnemyBot& bot) {
  // The bot leaves the active list even when it has no pool, because OnReset loops until that list
  // is empty.
  std::erase(activeBots_, Handle<RescueEnemyBot>(bot));
  Pool<RescueEnemyBot>* pool = IdleOf(bot.settings.BotId);
  if (!pool) return Log::Error("[RescueBotPool] no pool {}", bot.settings.BotId);
  bot.ForceClose();
  pool->GiveBack(bot);
}

void RescueBotPool::OnReset() {
  while (!activeBots_.empty()) ReturnBotToPool(*activeBots_.back());
}

void RescueBotPool::WeaponFired() {
  // The loop runs over a copy, as a bot that went back to the pool in answer would change the list
  // under it.
  for (const Handle<RescueEnemyBot>& bot : std::vector(activeBots_)) bot->PlayerWeaponFired();
}

// ---- Effects

void VfxPool::OnCreate() {
  for (const auto [data, played] : {std::pair{&settings.bloodPool, &blood_},
                                    {&settings.woodPool, &wood_},
                                    {&settings.stonePool, &stone_},
                                    {&settings.metalPool, &metal_}}) {
    if (!data->particleTemplate) continue;
    for (int i = 0; i < data->poolSize; ++i)
      played->particlePool.emplace_back(data->particleTemplate(GetNode()));
  }
}

VfxPool::Played& VfxPool::PlayedOf(BulletMuzzleType type) {
  using enum BulletMuzzleType;
  return type == wood ? wood_ : type == stone ? stone_ : type == metal ? metal_ : blood_;
}

void VfxPool::PlayParticle(Vec3 position, Vec3 normal, BulletMuzzleType type) {
  Played& pool = PlayedOf(type);
  // A kind without effects plays nothing, which also keeps the remainder below from dividing by
  // zero. With 3 effects the fourth impact takes the first again, even if it is still playing.
  if (pool.particlePool.empty()) return;
  ParticleEmitter& effect = *pool.particlePool[pool.currentParticle++ % pool.particlePool.size()];
  Node& node = effect.GetNode();
  node.SetPosition(position);
  // A hit on level ground has its normal along kUp, which fixes no sideways axis, so kForward
  // serves as up there. A normal near zero keeps the effect's last rotation.
  if (Length(normal) > 0.0001f)
    node.SetRotation(LookRotation(normal, std::abs(normal.y) > 0.99f ? kForward : kUp));
  effect.Play();
}

// ---- Damage texts

void WorldDamageText::OpenText(const WorldTextData& textData) {
  GetNode().SetActive(true);
  PlaceOnScreen(GetNode(), textData.startPos);
  damageText->SetText(std::to_string(textData.Damage));
  damageText->color = textData.isHeadShot ? kHeadShot : kBody;
  damageText->GetNode().SetLocalPosition({0, 25, 0});
  // It springs out of the hit, a head shot's larger, then shrinks a little as it rises.
  damageText->GetNode().SetLocalScale(Vec3(textData.isHeadShot ? 1.6f : 1.3f));
  pop_.Kill();
  pop_ =
      tween::Scale(damageText->GetNode(), textData.isHeadShot ? 1.15f : 0.9f, 0.25f).SetEase(Ease::OutBack);
  // The end of the rise is what returns the text, 0.5 s after it starts; the scaling is over by
  // 0.25 s.
  rise_.Kill();
  rise_ = tween::MoveLocal(damageText->GetNode(), Axis::Y, 260, 0.5f)
              .SetEase(Ease::OutQuart)
              .SetOnPhysicsSteps()
              .OnComplete([this] {
                if (returnToPoolEvent_) returnToPoolEvent_(*this);
              });
}

void WorldTextPool::OnCreate() {
  if (!settings.textTemplate) return;
  textPool_.Fill(settings.poolSize, [this]() -> WorldDamageText& { return CreateText(); });
}

WorldDamageText& WorldTextPool::CreateText() {
  WorldDamageText& text =
      settings.textTemplate(settings.instantiateParent ? *settings.instantiateParent : GetNode());
  text.returnToPoolEvent_ = [this](WorldDamageText& back) { ReturnTextToPool(back); };
  text.GetNode().SetActive(false);
  return text;
}

void WorldTextPool::GetTextFromPool(const WorldTextData& textData) {
  if (textPool_.Idle() == 0 && settings.textTemplate) textPool_.Add(CreateText());
  if (weaponType_ != WeaponType::shotgun) return ShowText(textData);
  // The pellets of one shot come up one after another; a late text reads its zone's record as it then stands.
  const WorldTextData* record = &textData;
  // The record is held by address, so it must outlive the delay, which stays under 0.4 s.
  After(appearDuration_, [this, record] { ShowText(*record); });
  // From zero, one shot's five texts come at 0 to 0.2 s; the next shot's go on at 0.25, 0.3 and
  // 0.35, then start again at 0.
  appearDuration_ += 0.05f;
  if (appearDuration_ >= 0.4f) appearDuration_ = 0;
}

// Without a template there is no number to show, but the head-shot kill is still told.
void WorldTextPool::ShowText(WorldTextData textData) {
  // The record came by value, so this sideways scatter stays out of the caller's.
  textData.startPos.x += static_cast<float>(Random().Range(-50, 50));
  if (settings.textTemplate) {
    WorldDamageText& text = textPool_.TakeOrMake([this]() -> WorldDamageText& { return CreateText(); });
    text.OpenText(textData);
  }
  if (textData.isKilledEntity && textData.isHeadShot) ShowHeadShotKill.Fire();
}

void WorldTextPool::ReturnTextToPool(WorldDamageText& text) {
  text.GetNode().SetActive(false);
  textPool_.GiveBack(text);
}

}  // namespace kestrow::Rescue
