/*
 * Builds figures from the catalogue of outfits and checks them as meshes, as draw lists and in
 * motion. Outfits lead to shared meshes, so many checks compare pointers: the same pointer means
 * that the same mesh was reused. Figures that move are given their target, state or limpness first
 * and then need a few frames before their bones are read. The fixture class gathers the outfits
 * and counts what a whole figure costs.
 */
#include "art/model/palette.h"
#include "art/people/body.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/people/rigging.h"
#include "engine/physics/collider.h"
#include "engine/render/paint/surface.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The counts go through every mesh renderer found below the figure's node, so a face or anything
// worn with a renderer of its own is part of the budget.
class People : public EngineFixture {
 protected:
  static std::vector<Outfit> Everyone() {
    std::vector<Outfit> all = Civilians();
    all.insert(all.end(), Extras().begin(), Extras().end());
    // Officers come from an index and not from a list, with the default choice of skin.
    for (int index = 0; index < kOfficerCount; ++index) all.push_back(OfficerOutfit(index));
    return all;
  }

  static size_t Triangles(Figure& figure) {
    size_t count = 0;
    for (MeshRenderer* renderer : figure.GetNode().FindAll<MeshRenderer>())
      count += renderer->mesh->triangles.size();
    return count;
  }

  static size_t Draws(Figure& figure) {
    WorldList list;
    // One renderer may add several items, so this can be more than the number of renderers.
    for (MeshRenderer* renderer : figure.GetNode().FindAll<MeshRenderer>()) renderer->AddTo(list, {});
    return list.items.size();
  }
};

TEST_F(People, EveryoneStandsOnTheFloorAndKeepsToTheBudget) {
  EXPECT_GE(Civilians().size(), 24u);
  for (const Outfit& outfit : Everyone()) {
    SCOPED_TRACE(outfit.id);
    Figure& figure = AddFigure(root, outfit);
    // The face is given an expression before the triangles are counted, so the budget has to hold
    // with a smile.
    figure.GetFace().SetDefault(Expression::Smile);
    EXPECT_LE(Triangles(figure), 5300u);
    EXPECT_LE(Draws(figure), 3u);
    EXPECT_NEAR(figure.Body().mesh->ComputeBounds().min.y, 0, 1e-3f);

    Figure& spectator = AddCrowdFigure(root, outfit);
    EXPECT_LE(Triangles(spectator), 260u);
    EXPECT_EQ(Draws(spectator), 1u);
    EXPECT_FALSE(spectator.Body().castsShadow);
  }
}

TEST_F(People, ASeatedFigureLeavesOutOnlyWhatItsSeatBackHidesInEveryOutfitItWears) {
  const auto hiddenTriangles = [](const SharedMesh& mesh, SeatBack back) {
    return std::ranges::count_if(mesh->triangles, [&](const Triangle& t) {
      const auto hidden = [&](std::uint32_t vertex) { return HiddenBehind(back, mesh->vertices[vertex]); };
      // A triangle counts as hidden only with all three corners behind the back. One that crosses
      // the edge stays, so no gap opens there.
      return hidden(t.a) && hidden(t.b) && hidden(t.c);
    });
  };
  const std::vector<Outfit>& civilians = Civilians();
  for (const SeatBack back : {SeatBack::Low, SeatBack::High, SeatBack::Hatch}) {
    SCOPED_TRACE(static_cast<int>(back));
    Figure& figure = AddFigure(root, civilians.back());
    // The figure sits down once and changes its clothes afterwards, so Wear has to apply the seat
    // back again to each new mesh.
    figure.SitBehind(back);
    Figure& spectator = AddCrowdFigure(root, civilians.back());
    spectator.SitBehind(back);
    for (const Outfit& outfit : civilians) {
      SCOPED_TRACE(outfit.id);
      figure.Wear(outfit);
      spectator.Wear(outfit);
      for (const auto& [seated, whole] : {std::pair{figure.Body().mesh, BodyMesh(outfit)},
                                          std::pair{spectator.Body().mesh, CrowdMesh(outfit)}}) {
        const auto hidden = hiddenTriangles(whole, back);
        EXPECT_GT(hidden, 0);
        EXPECT_EQ(hiddenTriangles(seated, back), 0);
        // Exactly the hidden triangles go: of 3000 with 800 hidden, 2200 must be left. Together
        // with the check above, nothing visible can have been dropped in their place.
        EXPECT_EQ(std::ssize(seated->triangles), std::ssize(whole->triangles) - hidden);
        const Bounds kept = seated->ComputeBounds(), all = whole->ComputeBounds();
        EXPECT_GT(kept.min.y, skeleton::kAnkleHeight) << "no shoes";
        if (back == SeatBack::Hatch) {
          EXPECT_GT(kept.min.y, skeleton::kAnkleHeight + skeleton::kShin) << "no knees";
        }
        // The head and the hands at the ends of the arms stay, whatever the back hides.
        EXPECT_EQ(kept.max.y, all.max.y);
        EXPECT_EQ(kept.min.x, all.min.x);
        EXPECT_EQ(kept.max.x, all.max.x);
        EXPECT_EQ(seated->Slots(), whole->Slots());
      }
    }
  }
  // An airliner's back hides the trunk as well, a hatch the thighs, the stand's only the shins and feet.
  const Outfit& outfit = civilians.front();
  for (const SeatBack more : {SeatBack::High, SeatBack::Hatch})
    EXPECT_GT(hiddenTriangles(BodyMesh(outfit), more), hiddenTriangles(BodyMesh(outfit), SeatBack::Low));
  EXPECT_FALSE(AddFigure(root, civilians.front()).IsSeated());
}

TEST_F(People, OnlyTheTwoFirstOfficersTakeTheChosenSkin) {
  for (int index = 0; index < kOfficerCount; ++index) {
    // A set of pointers counts different meshes. Four choices of skin give three for officers 0
    // and 7, so two of the choices share one; for the other officers the choice changes nothing.
    const std::set<SharedMesh> meshes{BodyMesh(OfficerOutfit(index, 0)), BodyMesh(OfficerOutfit(index, 1)),
                                      BodyMesh(OfficerOutfit(index, 2)), BodyMesh(OfficerOutfit(index, 9))};
    EXPECT_EQ(meshes.size(), index == 0 || index == 7 ? 3u : 1u) << index;
  }
  EXPECT_THROW(OfficerOutfit(kOfficerCount), std::out_of_range);
}

TEST_F(People, InsigniaHoldersLieWhereTheRigToolsCountThem) {
  Figure& figure = AddOfficer(root, 0);
  // The nodes are reached by child index, so putting another child in front of one of these, or
  // reordering them, breaks the path even if the names stay.
  Node& chest = figure.BoneNode(Bone::Hips).Child(2).Child(0).Child(0);
  EXPECT_EQ(&chest.Child(0).Child(1), &figure.Point(Attachment::LeftShoulder));
  EXPECT_EQ(&chest.Child(2).Child(0).Child(1), &figure.Point(Attachment::RightArm));
  EXPECT_LT(figure.Point(Attachment::LeftHand).Position().x, 0);
}

TEST_F(People, AMistakeInAnOutfitIsNamed) {
  const auto read = [](std::string garment) {
    const std::string json =
        R"({"skin": "skinTan", "top": "red", "bottom": "ink", "shoes": "ink", "wear": [")";
    // The text ends inside the list's opening quote, and the garment closes it: "tie" becomes
    // "wear": ["tie"]. The rest of the outfit is valid, so the error can only come from the
    // garment.
    ReadOutfit("test", Record::Parse(json + garment + "\"]}", "test.json"));
  };
  EXPECT_THAT([&] { read("turnip red"); }, ThrowsMessage<RecordError>(HasSubstr("wear[0]: no garment")));
  EXPECT_THAT([&] { read("tie puce"); }, ThrowsMessage<RecordError>(HasSubstr("puce")));
  EXPECT_THAT([&] { read("tie"); }, ThrowsMessage<RecordError>(HasSubstr("needs a colour")));
}

TEST_F(People, TheFaceActsUnderALevelsOwnNamesAndBlinksByItself) {
  // A negative index has to give a civilian too.
  Figure& figure = AddCivilian(root, -3);
  const Face& face = figure.GetFace();
  // Idle comes first and shows without being asked for: the smirk below is there after two frames.
  figure.FaceAnimator().SetGraph(FaceGraph({{"Idle", Expression::Smug}, {"Exale", Expression::Blowing}}));
  RunFrames(2);
  EXPECT_GT(face.Shape().smirk, 0.9f);

  figure.FaceAnimator().CrossFade("Exale", 0.1f);
  RunSeconds(0.2f);
  EXPECT_GT(face.Shape().puff, 0.9f);
  // The fade takes 0.1 s and 0.2 s have run, so nothing of the old expression may be left, not
  // even a trace.
  EXPECT_EQ(face.Shape().smirk, 0);
  // Face and body have separate animators; a change of face leaves the body's state alone.
  EXPECT_EQ(figure.BodyAnimator().CurrentState(), "Idle");

  int shutFrames = 0;
  for (int frame = 0; frame < 360; ++frame) {
    RunFrames();
    // Only frames with the eyes fully shut count. At least one and fewer than 40 of the 360 must
    // be, so the eyes do blink but are open most of the time.
    shutFrames += face.Shape().eyeOpen == 0;
  }
  EXPECT_THAT(shutFrames, testing::AllOf(testing::Gt(0), testing::Lt(40)));
}

TEST_F(People, LimbsReachTheirTargetsAndBendTheRightWay) {
  Figure& figure = AddOfficer(root, 0);
  const Vec3 handle{-0.2f, 0.9f, 0.25f}, step{0.1f, 0.3f, 0.05f};
  AddArmIk(figure, BodySide::Left).target->SetPosition(handle);
  AddLegIk(figure, BodySide::Right).target->SetPosition(step);
  RunFrames(2);
  EXPECT_THAT(figure.BoneNode(Bone::LeftHand).Position(), IsNear(handle));
  EXPECT_THAT(figure.BoneNode(Bone::RightFoot).Position(), IsNear(step));
  // Two bends of the arm reach the same handle; the right one has the elbow below the hand.
  // Likewise the knee must be at least 0.1 in front of the foot, which is at z 0.05.
  EXPECT_LT(figure.BoneNode(Bone::LeftForeArm).Position().y, handle.y);
  EXPECT_GT(figure.BoneNode(Bone::RightLeg).Position().z, 0.15f);
}

TEST_F(People, ALimpFigureFallsInOnePieceAndGetsUpAgain) {
  // The box is 1 high with its centre at -0.5, which puts the floor's surface at 0.
  root.AddChild("Floor", {.position = {0, -0.5f, 0}}).Add<BoxCollider>(Vec3(20, 1, 20));
  // Starting 0.3 up and leaning by 20 degrees, the figure is out of balance as soon as it goes
  // limp.
  Figure& figure = AddOfficer(root, 0, 0, {.position = {0, 0.3f, 0}, .euler = {-20, 0, 0}});
  AddRagdoll(figure);
  RunFrames(5);
  SetLimp(figure, true);
  RunSeconds(3);
  EXPECT_NEAR(figure.BoneNode(Bone::Head).Position().y, 0.2f, 0.2f);
  // Bone 0 is left out, since it travels with the fall. The others must stay at their rest offset
  // from their parent, give or take 0.03, or the joints have come apart.
  for (int i = 1; i < kBoneCount; ++i) {
    EXPECT_THAT(figure.BoneNode(static_cast<Bone>(i)).LocalPosition(),
                IsNear(RestOffset(static_cast<Bone>(i)), 0.03f))
        << i;
  }
  SetLimp(figure, false);
  RunFrames(3);
  EXPECT_GT(figure.BoneNode(Bone::Head).Position().y, 1.2f);
}

TEST(PortraitTest, OnlyAKeptPortraitOutlivesWhoeverShowsIt) {
  const Outfit& passerBy = Civilians().front();
  EXPECT_EQ(PortraitOf(passerBy).texture, PortraitOf(passerBy).texture);
  // The portrait returned is a temporary, so its texture can go at the end of this statement. That
  // it does, although a kept portrait of the same outfit was just made, shows that the two do not
  // share a texture.
  const std::weak_ptr<Texture> once = PortraitOf(passerBy, {.kept = false}).texture;
  EXPECT_TRUE(once.expired());
}

TEST(OutfitTest, SomebodySeenSmallOrMidwayKeepsTheirSizeInFewerTriangles) {
  struct Cut {
    Outfit (Outfit::*seen)() const;
    double mostShare;
  };
  for (const Outfit& outfit : Civilians()) {
    const SharedMesh full = BodyMesh(outfit);
    // Holds the count of the step before. With 5000 triangles in full, the midway body must stay
    // below 4000, and the small one below 2750 and below the midway one as well.
    std::size_t coarser = full->triangles.size();
    for (const Cut cut : {Cut{&Outfit::SeenMidway, 0.8}, Cut{&Outfit::SeenSmall, 0.55}}) {
      const SharedMesh seen = BodyMesh((outfit.*cut.seen)());
      EXPECT_LT(seen->triangles.size(), full->triangles.size() * cut.mostShare) << outfit.id;
      EXPECT_LT(seen->triangles.size(), coarser) << outfit.id;
      EXPECT_LT(Distance(seen->ComputeBounds().Size(), full->ComputeBounds().Size()), 0.1f) << outfit.id;
      EXPECT_EQ(seen->Slots(), full->Slots()) << outfit.id;
      // Equal bind poses let the same bones move whichever body is shown.
      EXPECT_EQ(seen->bindPoses, full->bindPoses) << outfit.id;
      coarser = seen->triangles.size();
    }
  }
}

TEST_F(People, AFigureIsDrawnWithItsFullBodyNearItsSmallOneOnlyWhenFarAndItsMidwayOneBetweenIfAsked) {
  const Outfit& outfit = Civilians().front();
  Figure& figure = AddFigure(root, outfit);
  // Tells which body was drawn by the surfaces in the draw list, seen from the given distance in
  // front of the origin.
  const auto drawn = [&](float distance) {
    const View view{.eye = {0, 1, -distance}, .halfSize = {0.23f, 0.41f}};
    WorldList list;
    figure.Body().AddTo(list, view);
    // Seen smaller still, any mesh may be drawn from a copy of itself in fewer triangles.
    std::set<const Surface*> surfaces;
    for (const WorldItem& item : list.items)
      surfaces.insert(item.piece && item.piece->whole ? &item.piece->whole->surface : item.surface);
    // A coarser copy is counted as the piece it was made from, so the result depends on the choice
    // of body alone.
    return surfaces;
  };
  const auto surfacesOf = [](const SharedMesh& mesh) {
    std::set<const Surface*> surfaces;
    for (const auto& piece : Prepare(mesh).pieces) surfaces.insert(&piece->surface);
    return surfaces;
  };
  const auto full = surfacesOf(BodyMesh(outfit)), small = surfacesOf(BodyMesh(outfit.SeenSmall()));
  for (const float near : {1.0f, 4.0f, 10.0f}) EXPECT_EQ(drawn(near), full) << near;
  // The change from the full to the small body must fall somewhere between 10 and 30.
  for (const float far : {30.0f, 120.0f}) EXPECT_EQ(drawn(far), small) << far;

  figure.SetDistant(true);
  // Once set as distant, the figure draws the mesh its body holds at that moment, so the expected
  // surfaces are read from it and not from the outfit.
  EXPECT_EQ(drawn(120), surfacesOf(figure.Body().mesh));
  figure.SetDistant(false);
  EXPECT_EQ(drawn(4), full);

  // One who is also met face to face takes the midway body between, in whatever he wears next.
  figure.ShowMidwayWhenFurther();
  const Outfit& next = Civilians().back();
  for (const Outfit& worn : {outfit, next}) {
    figure.Wear(worn);
    for (const float near : {1.0f, 4.0f})
      EXPECT_EQ(drawn(near), surfacesOf(BodyMesh(worn))) << worn.id << near;
    // At this distance the full body was drawn before the midway one was asked for.
    EXPECT_EQ(drawn(10), surfacesOf(BodyMesh(worn.SeenMidway()))) << worn.id;
    for (const float far : {30.0f, 120.0f})
      EXPECT_EQ(drawn(far), surfacesOf(BodyMesh(worn.SeenSmall()))) << worn.id << far;
  }
}

}  // namespace
}  // namespace kestrow
