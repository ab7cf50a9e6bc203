/*
 * Assembles a person from a skeleton of nodes, a skinned body, an animator and, for whole figures,
 * a face. AddFigure and AddCrowdFigure attach a Figure, which builds its bones at once, and then
 * dress it; having a face is what makes Wear choose the whole body over the crowd's. The outfit
 * and the seat back are remembered, so sitting, standing and a change of distance can pick the
 * body's mesh anew.
 */
#include "art/people/figure.h"

#include <fmt/core.h>

#include "art/clips/clip_book.h"
#include "art/people/body.h"
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

struct Socket {
  std::string_view name;
  Bone bone;
  Vec3 offset;  ///< From the bone's joint.
};

/// In the order of Attachment.
std::array<Socket, 9> SocketsOf(const Physique& physique) {
  const float sleeve = physique.arm + 0.012f;
  const Vec3 head = skeleton::kHeadCenter - RestPosition(Bone::Head);
  return {{{"HoldL", Bone::LeftHand, {0, -skeleton::kPalmReach, 0}},
           {"HoldR", Bone::RightHand, {0, -skeleton::kPalmReach, 0}},
           {"Ranks3DArmL", Bone::LeftArm, {-sleeve, -0.055f, 0}},
           {"Ranks3DArmR", Bone::RightArm, {sleeve, -0.055f, 0}},
           {"Ranks3DShoulderL", Bone::LeftShoulder, {-0.125f, sleeve, 0}},
           {"Ranks3DShoulderR", Bone::RightShoulder, {0.125f, sleeve, 0}},
           {"Crown", Bone::Head, head + head::Point(0, 90)},
           {"Tongue", Bone::Head, head + head::FacePoint({0, head::kMouthHeight})},
           {"Back", Bone::Spine2, {0, 0, -physique.depth}}}};
}

Features FaceFeatures(const Outfit& outfit) {
  Features features = outfit.features;
  // The face cannot see the clothes, so what they mean for it is noted in its features: a mask
  // leaves out the blush, and a beard pushes the mouth outwards.
  features.masked = outfit.Wears("eyeMask");
  features.mouthLift = outfit.Wears("beard") ? kBeardThickness : 0;
  return features;
}

/// People who stand together must not breathe or blink in step.
std::uint64_t SeedOf(const Node& node) { return std::hash<std::string>()(node.Path()) + node.SiblingIndex(); }

/// A whole figure's body or a crowd's, without what the seat back hides for one who stays seated.
SharedMesh MeshOf(const Outfit& outfit, bool whole, std::optional<SeatBack> seated) {
  SharedMesh mesh = whole ? BodyMesh(outfit) : CrowdMesh(outfit);
  if (!seated) return mesh;
  // A small outfit may keep its id, so its fineness tells its cut apart.
  const std::string name = fmt::format("{}{}/seated {}/{}", whole ? "people/" : "crowd/", outfit.id,
                                       static_cast<int>(*seated), outfit.fineness);
  return WithoutHidden(name, mesh, *seated);
}

}  // namespace

void Figure::OnAttach() {
  for (int i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    const std::optional<Bone> parent = ParentBone(bone);
    // The parent's node must exist already, so Bone has to list parents before their children.
    bones_[i] =
        (parent ? BoneNode(*parent) : GetNode()).AddChild(BoneName(bone), {.position = RestOffset(bone)});
  }
  GetNode().Add<MeshRenderer>().bones = {bones_.begin(), bones_.end()};
  static const AnimationGraph kLibrary = Clips().Graph();
  GetNode().Add<Animator>(kLibrary).SetDefaultState("Idle", Phase());
}

// A new source from the same seed gives the same number, so the phase holds for as long as the
// node's path and place among its siblings do.
float Figure::Phase() const { return RandomSource(SeedOf(GetNode())).Value(); }

void Figure::AddFace() {
  Node& node = BoneNode(Bone::Head)
                   .AddChild("FinalHead", {.position = skeleton::kHeadCenter - RestPosition(Bone::Head)});
  face_ = node.Add<Face>(Features{}, SeedOf(GetNode()));
  // The clip's event carries the expression as a number, which is cast straight to the enum.
  // Reordering Expression would change what such events show.
  BodyAnimator().On(std::string(clips::kFaceEvent), *face_, [face = face_](float expression) {
    face->Show(static_cast<Expression>(expression), 0.06f);
  });
  for (const Socket& socket : SocketsOf({})) BoneNode(socket.bone).AddChild(std::string(socket.name));
}

Node& Figure::Point(Attachment attachment) const {
  const Socket socket = SocketsOf({}).at(static_cast<size_t>(attachment));
  // Finds nodes that AddFace made, so it is for figures that have a face.
  return BoneNode(socket.bone).Named(socket.name);
}

void Figure::Wear(const Outfit& outfit) {
  outfit_ = outfit;
  Body().mesh = MeshOf(outfit, HasFace(), seatBack_);
  ShowSmallWhenFar();
  // A crowd figure is done here, having neither features nor sockets.
  if (!face_) return;
  face_->SetFeatures(FaceFeatures(outfit));
  for (const Socket& socket : SocketsOf(outfit.physique))
    BoneNode(socket.bone).Named(socket.name).SetLocalPosition(socket.offset);
}

void Figure::SetDistant(bool distant) {
  // The face's node being active is itself the record of being near, so asking for the present
  // state again does nothing.
  if (face_->GetNode().IsActiveSelf() != distant) return;
  face_->GetNode().SetActive(!distant);
  Body().mesh = MeshOf(outfit_, !distant, seatBack_);
  if (distant) {
    // The crowd's body is already coarse, so the copies made for the whole body are dropped.
    Body().DrawCoarseBelow({});
  } else {
    ShowSmallWhenFar();
  }
}

void Figure::ShowMidwayWhenFurther() {
  midwayWhenFurther_ = true;
  ShowSmallWhenFar();
}

void Figure::ShowSmallWhenFar() {
  std::vector<MeshRenderer::CoarseCopy> copies;
  const auto addCopy = [&](float below, const Outfit& seen) {
    // A copy no coarser than what is worn would gain nothing.
    if (seen.fineness >= outfit_.fineness) return;
    copies.push_back(
        {below, [seen, isWhole = HasFace(), seated = seatBack_] { return MeshOf(seen, isWhole, seated); }});
  };
  addCopy(kSmallBelow, outfit_.SeenSmall());
  if (midwayWhenFurther_) addCopy(kMidwayBelow, outfit_.SeenMidway());
  Body().DrawCoarseBelow(std::move(copies));
}

void Figure::SitBehind(SeatBack back) {
  if (seatBack_ == back) return;
  seatBack_ = back;
  // Dresses again in the same clothes, to renew both the mesh and the coarse copies for the new
  // seat.
  Wear(outfit_);
}

void Figure::Stand() {
  if (!seatBack_) return;
  seatBack_.reset();
  Wear(outfit_);
}

Figure& AddFigure(Node& parent, const Outfit& outfit, const Pose& pose) {
  Figure& figure = parent.AddChild(outfit.id, pose).Add<Figure>();
  figure.Body().Slot(kSkinSlot) = kSkinMaterial;
  // Must come before Wear, which looks for the face to choose the body, pass on the features and
  // place the sockets.
  figure.AddFace();
  figure.Wear(outfit);
  figure.GetFace().SetDefault(Expression::Natural);
  return figure;
}

Figure& AddCrowdFigure(Node& parent, const Outfit& outfit, const Pose& pose) {
  Figure& figure = parent.AddChild(outfit.id, pose).Add<Figure>();
  figure.Body().castsShadow = false;
  figure.Wear(outfit);
  return figure;
}

}  // namespace kestrow
