/*
 * Turns the records of a pose file into sprites of the captain. For each record, CaptainPictures
 * hands PictureOf a callback that builds the scene: a dressed figure with its face and clip, then
 * a turned head, then whichever arms the record describes. A hand can end up holding a prop from
 * kProps or a gun.
 */
#include "shell/captain/captain_pictures.h"

#include "art/clips/clip_book.h"
#include "art/guns/guns.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/props/hand_props.h"
#include "engine/data/assets.h"
#include "engine/data/record.h"

namespace kestrow {
namespace {

/// A raised thumb or finger, which a mitten lacks.
void Finger(Model& m) { m.Capsule({}, {0, 0.125f, 0}, 0.03f, CaptainOutfit().features.skin); }

// The keys are the names that a pose's "holds" may use. "Pistol" is absent because PoseArm makes
// it with AddGun.
const std::map<std::string, ModelFunction> kProps{{"Finger", Finger},
                                                  {"Magnifier", Magnifier},
                                                  {"WalkieTalkie", WalkieTalkie},
                                                  {"PhotoCamera", PhotoCamera},
                                                  {"Doughnut", Doughnut}};

/// A limb hangs straight down at rest.
void PointLimb(Node& bone, const Record& direction) {
  // The direction is normalized, so only its heading counts: {0, -2, 0} leaves the limb hanging
  // just as {0, -1, 0} does.
  bone.SetRotation(FromToRotation(-kUp, Normalized(direction.Vector3())));
}

// The upper arm is turned before the forearm that hangs from it, and the prop last, once the hand
// is in place.
void PoseArm(const Figure& captain, BodySide side, const Record& arm) {
  PointLimb(captain.BoneNode(Sided(Bone::RightArm, side)), arm["upper"]);
  PointLimb(captain.BoneNode(Sided(Bone::RightForeArm, side)), arm["lower"]);
  if (!arm["holds"].Exists()) return;
  Node& hand = captain.Point(side == BodySide::Left ? Attachment::LeftHand : Attachment::RightHand);
  const std::string prop = arm["holds"].Text();
  // A name that is neither "Pistol" nor a key of kProps makes at() throw.
  Node& held = prop == "Pistol" ? AddGun(hand, 0).GetNode() : AddModel(hand, prop, kProps.at(prop));
  held.SetEuler(arm["turn"].Vector3());
}

void AddPosedCaptain(Node& root, const Record& pose) {
  AddPosedFigure(root, CaptainOutfit(), ExpressionNamed(pose["face"].Text()).value(),
                 Clips().Get(pose["clip"].Text("ProudIdle")));
  const Figure& captain = *root.Find<Figure>(Among::All);
  captain.BoneNode(Bone::Head).SetLocalEuler(pose["head"].Vector3());
  if (pose["left"].Exists()) PoseArm(captain, BodySide::Left, pose["left"]);
  if (pose["right"].Exists()) PoseArm(captain, BodySide::Right, pose["right"]);
}

}  // namespace

std::vector<Sprite> CaptainPictures() {
  std::vector<Sprite> pictures;
  for (const Record& pose : Record::Load("people/captain_poses.json").Items()) {
    // The callback holds its own copy of the record, so it doesn't depend on the loop variable.
    pictures.push_back(PictureOf("captain/" + pose["name"].Text(),
                                 [pose](Node& root) { AddPosedCaptain(root, pose); },
                                 {.width = 640,
                                  .height = 640,
                                  .yaw = 14,
                                  .pitch = 3,
                                  .focus = PictureFocus{{0, 1.22f, 0}, 1.5f},
                                  .lighting = PortraitLighting()}));
  }
  return pictures;
}

}  // namespace kestrow
