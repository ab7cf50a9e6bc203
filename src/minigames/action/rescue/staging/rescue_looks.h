#pragma once

#include <array>

#include "minigames/action/rescue/staging/rescue_graphs.h"
#include "minigames/action/rescue/staging/rescue_wiring.h"

// What a rescue level's working parts are made of: the looks that the scene dresses them in, and what the
// making gives back.
namespace kestrow::Rescue {

/// The first-person view's height in degrees. On the upright screen it is about 33 degrees wide, and the
/// records place each point's gunmen within it, so that a player who has not turned sees who shoots.
constexpr float kEyesFieldOfView = 55;

/// A bot's body as its looks make it, under the bot's node: the model, whose animator plays the bot's states,
/// the hit zones, each a node with its collider, and the bones that armour and the gun are put on.
struct BotBody {
  Node* model = nullptr;
  Node* head = nullptr;
  std::vector<Node*> body;
  Node* chest = nullptr;
  Node* hand = nullptr;
  Node* arm = nullptr;    ///< Turns the gun in the hand onto the player; the hand itself when not given.
  TransformData gunPose;  ///< Of a gun in `hand`, grip in the fist and barrel along the forearm.
  /// Of a helmet on `head` and a vest on `chest`: at the middle of the head and of the chest.
  TransformData helmetPose, vestPose;
  std::function<void(bool)> limp;  ///< Hands the body to physics, or back.
};

/// What the scene dresses the parts in; each may be left out, for a test of the rules, and is then a plain
/// stand-in of the right size.
struct RescueBuild;

struct RescueLooks {
  std::function<BotBody(Node& bot, int kind)> botBody;
  /// Models a gun on its node and gives its muzzle, where its flash shows and its shots leave.
  std::function<Node&(Node& gun, const WeaponData& weapon)> gun;
  /// The officer who walks in, under `officer`; gives the model, with its animator, and its right hand.
  std::function<std::pair<Node*, Node*>(Node& officer)> officer;
  /// The first-person arms under `lean`, with the aim point that shots go to and the eyes that see it;
  /// gives the node that the arms' animator plays on, and the hands.
  std::function<std::array<Node*, 3>(Node& lean, Node& aim, Node& eyes)> arms;
  std::function<ParticleEmitter&(Node& parent, BulletMuzzleType surface)> impact;
  /// Models a helmet or a vest round the middle of its piece, over the head or the chest that it guards.
  std::function<void(Node& model, ArmorType type)> armour;
  std::function<ParticleEmitter&(Node& muzzle)> muzzleFlash;
  /// Dresses the mark over a gunman's head that shows once he has hit the player.
  std::function<void(Node& mark)> hitMark;
  std::function<RescueUIManager&(Node& root, RescueBuild& build)> hud;
  /// The practice stand's word of how, hidden, on the HUD that `hud` made.
  std::function<Node&(Node& hud)> instruction;
};

struct RescueBuild {
  RescueParts parts;
  std::vector<RescueEnemyBot*> bots;
  std::vector<RescueDummy*> dummies;
  Camera* weaponCamera = nullptr;
  Node* aimPoint = nullptr;
};

}  // namespace kestrow::Rescue
