#include "art/people/cast.h"
#include "engine/animation/animator.h"
#include "engine/frame/time.h"
#include "engine/ui/canvas.h"
#include "minigames/common/arrest/arrest_host.h"
#include "minigames/common/arrest/arrest_stage.h"
#include "minigames/common/arrest/resister_hit_manager.h"
#include "minigames/common/arrest/suspect_stage.h"
#include "shell/flow/level_door.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Host final : Component, IArrestHost {
  void OnArrestFinish() override { heard.push_back("subdued"); }
  void OnFightLost() override { heard.push_back("lost"); }
  std::vector<std::string> heard;
};

class ResisterTest : public PlatformFixture {
 protected:
  ResisterTest() { ILevelDoor::current = door; }

  /// Five hits while the swing timer runs.
  void LoseTheFight() {
    resister.Init(
        suspect, [this] { ++losses; }, [] {});
    for (int hit = 0; hit < 5; ++hit) resister.Hit();
  }

  FakeDoor& door = root.Add<FakeDoor>();
  Animator& suspect = root.AddChild("Suspect").Add<Animator>();
  ResisterHitManager& resister = root.AddChild("Resister").Add<ResisterHitManager>();
  int losses = 0;
};

TEST_F(ResisterTest, AFightLostWithAHostIsTheHostsToEnd) {
  Host& host = root.Add<Host>();
  resister.Configure({.host = host});
  LoseTheFight();
  EXPECT_EQ(losses, 1);
  EXPECT_THAT(host.heard, ElementsAre("lost"));
  EXPECT_THAT(door.calls, IsEmpty());
}

// Else the player would face a suspect who has stopped swinging and no panel.
TEST_F(ResisterTest, AFightLostWithoutAHostStillEndsTheLevelOnceUnderTheInjuryHeadline) {
  LoseTheFight();
  resister.Hit();
  EXPECT_EQ(losses, 1);
  EXPECT_THAT(door.calls, ElementsAre("headline 7", "fail after 1, main"));
  LoseTheFight();
  EXPECT_EQ(door.calls.size(), 4u) << "a second fight of the level can be lost again";
}

/// The three tools against one suspect who fights, as a level builds them, played by the pointer.
class ArrestToolsRules : public PlatformFixture {
 protected:
  ArrestToolsRules() { ILevelDoor::current = door; }

  /// As every arrest scene makes its suspects.
  static Suspect Wrap(Node& suspects, ResisterHitManager& resister) {
    auto& adder = suspects.Add<MenAdder>();
    adder.Configure({.hitManager = resister, .KelepceRef = HandcuffsBehindTheBack()});
    return AddSuspect(adder, "punk", ResistingClips().Graph(ResistingStates(), ResistingTransitions()));
  }

  /// Holds the finger down for so many frames, then lifts it.
  void Hold(int frames, Vec2 at = {540, 960}) {
    Press(at);
    RunFrames(frames);
    Release();
    RunFrames(1);
  }
  Animator& Body() { return suspect.BodyAnimator(); }

  FakeDoor& door = root.Add<FakeDoor>();
  Host& host = root.Add<Host>();
  Node& shaken = root.AddChild("Shaken");
  Node& hud = AddCanvas(root, "Hud");
  ArrestTools tools = AddArrestTools(root, {.host = host, .shaken = &shaken, .hud = &hud});
  Suspect wrapped = Wrap(root.AddChild("Suspects"), tools.resister);
  Figure& suspect = wrapped.figure;
  Node* knife = &wrapped.knife;
};

// Every arrest scene wraps its suspects alike: each in a holder of his own beside his handcuffs, hidden until
// wanted, his knife hidden in his right hand; and a swing of the knife is one hit.
TEST_F(ArrestToolsRules, ASuspectIsWrappedWithCuffsAndKnifeAndEachSwingIsOneHit) {
  Node& holder = wrapped.holder;
  EXPECT_EQ(suspect.GetNode().Parent(), &holder);
  EXPECT_EQ(wrapped.cuffs.Parent(), &holder);
  EXPECT_FALSE(wrapped.cuffs.IsActive());
  EXPECT_TRUE(knife->IsWithin(suspect.Point(Attachment::RightHand)));
  EXPECT_FALSE(knife->IsActive());
  EXPECT_EQ(knife->name, kSuspectsKnife);

  tools.baton.Init(Body());
  for (int frame = 0; frame < 5 * kFramesPerSecond && tools.resister.HitCount() == 0; ++frame) RunFrames(1);
  RunSeconds(0.5f);  // The rest of the swing, well short of the next.
  EXPECT_EQ(tools.resister.HitCount(), 1);
}

// A held baton or can follows the finger inside its box: 200 units of drag cross the box, along the world
// axis the scene gives and up as the finger goes up, and it stops at the box's edges. The taser's reticle
// does the same on the canvas, 600 units crossing its box sideways.
TEST_F(ArrestToolsRules, AHeldToolFollowsTheFingerInsideItsBox) {
  const DragBox box{-1, 0.5f, 1, 1.5f};
  const ArrestTools across =
      AddArrestTools(root.AddChild("Across"), {.shaken = &shaken,
                                               .hud = &hud,
                                               .toolsAt = {.position = {0, 1, 0}},
                                               .batonBox = box,
                                               .sprayBox = box,
                                               // Else it would subdue him before the can reached the edges.
                                               .sprayAim = 100,
                                               .hitCoordinate = HitCoordinate::XY,
                                               .reticleBox = {-300, -1000, 300, 1000}});
  const auto drag = [this](Vec2 by) {
    Press({540, 960});
    RunFrames(1);
    MoveTo(Vec2(540, 960) + by);
    RunFrames(120);  // It eases there.
  };
  const auto held = [&](ArrestTool& tool, Node& moved) {
    SCOPED_TRACE(tool.GetNode().name);
    tool.GetNode().SetActive(true);
    const Vec3 from = moved.Position();
    drag({50, 20});
    EXPECT_THAT(moved.Position(), IsNear(from + Vec3(0.5f, 0.1f, 0), 0.01f))
        << "a quarter and a tenth of the box";
    MoveTo({5000, -5000});
    RunFrames(120);
    EXPECT_THAT(moved.Position(), IsNear({box.xMax, box.yMin, from.z}, 0.01f)) << "at its edges";
    Release();
    RunFrames(1);
  };
  across.resister.StopCounter();
  across.baton.Init(Body());
  held(across.baton, across.baton.settings.batonAnimator->GetNode());
  across.pepper.Init(Body());
  held(across.pepper, *across.pepper.settings.sprayTra);

  across.tazer.Init(Body());
  RectTransform& reticle = RectOf(*across.tazer.settings.aimObj);
  const Vec2 aimedFrom = reticle.AnchoredPosition();
  Press({540, 960});
  RunFrames(1);
  MoveTo({690, 970});
  RunFrames(150);
  const Vec2 aimed = reticle.AnchoredPosition() - aimedFrom;
  EXPECT_NEAR(aimed.x, 150, 1);
  EXPECT_NEAR(aimed.y, 100, 1);
  MoveTo({5000, 5000});
  RunFrames(250);
  EXPECT_NEAR(reticle.AnchoredPosition().x, 300, 1) << "at its box's edges";
  EXPECT_NEAR(reticle.AnchoredPosition().y, 1000, 1);
}

// The swing timer counts frames: one fixed step each, however long the frame, the first swing half a period
// in.
TEST_F(ArrestToolsRules, TheKnifeSwingsByTheFrameAndAHitDuringAPauseCannotLose) {
  tools.baton.Init(Body());
  EXPECT_FLOAT_EQ(tools.resister.Elapsed(), 2.5f);
  Time::SetScale(0.5f);
  RunFrames(10);
  Time::SetScale(1);
  EXPECT_NEAR(tools.resister.Elapsed(), 2.5f + 10 * Time::PhysicsStep(), 1e-4f);

  for (int hit = 0; hit < 4; ++hit) tools.resister.Hit();
  tools.resister.PauseCounter();
  tools.resister.Hit();
  EXPECT_EQ(tools.resister.HitCount(), 5);
  EXPECT_THAT(host.heard, IsEmpty()) << "the fifth hit came while the suspect was kept busy";
  tools.resister.ResumeCounter();
  EXPECT_EQ(tools.resister.Elapsed(), 0) << "the next swing a whole period later";
  tools.resister.Hit();
  EXPECT_THAT(host.heard, ElementsAre("lost"));
  EXPECT_FALSE(tools.baton.IsInitialized());
}

// For half a second after a hit the tools do not read the finger: a press then is never seen.
TEST_F(ArrestToolsRules, APressWithinHalfASecondOfAHitIsNotSeen) {
  tools.pepper.Init(Body());
  tools.resister.StopCounter();  // no swing of his own meanwhile
  tools.resister.Hit();
  Press({540, 960});
  RunFrames(2);
  EXPECT_FALSE(tools.pepper.IsDown());
  RunSeconds(0.6f);
  EXPECT_FALSE(tools.pepper.IsDown()) << "a finger that was already down stays unseen";
  Release();
  RunFrames(1);
  Hold(5);
  EXPECT_GT(tools.pepper.HitCount(), 0);
}

// A taser's release in the half second after a knife hit is not seen, and the reticle says so meanwhile: its
// face faded and grey, and a ring round it that fills back. A release then waits for a touch of its own.
TEST_F(ArrestToolsRules, ATaserReleaseJustAfterAHitIsNotSeenAndTheReticleShowsItWaits) {
  tools.tazer.Init(Body());
  tools.resister.StopCounter();  // no swing of his own meanwhile
  const Node& ring = *tools.tazer.settings.aimRefill->GetNode().Parent();
  const auto faded = [this] {
    const Graphic& face = *tools.tazer.settings.aimFace.front();
    return face.greyscale == 1 && face.color.a < 0.5f;
  };
  RunFrames(1);
  EXPECT_FALSE(ring.IsActive());
  EXPECT_FALSE(faded());
  Press({540, 960});
  RunFrames(2);
  tools.resister.Hit();
  RunFrames(1);
  EXPECT_TRUE(ring.IsActive());
  EXPECT_TRUE(faded());
  EXPECT_LT(tools.tazer.settings.aimRefill->fillAmount, 0.1f);
  RunSeconds(0.25f);
  EXPECT_NEAR(tools.tazer.settings.aimRefill->fillAmount, 0.5f, 0.1f) << "half way back";
  Release();
  RunFrames(1);
  EXPECT_TRUE(tools.tazer.IsInitialized()) << "the release was not seen";
  RunSeconds(0.3f);
  EXPECT_FALSE(ring.IsActive());
  EXPECT_FALSE(faded());
  EXPECT_TRUE(tools.tazer.IsInitialized()) << "nor does it fire later of itself";
  Hold(3);
  EXPECT_FALSE(tools.tazer.IsInitialized());
  EXPECT_EQ(Body().CurrentState(), "elektrik");
}

// A finger already down as the baton is handed over swings it, once: holding on is one press, not a new one
// each frame, and lifting ends it. The spray, which has no such first touch, waits for a press of its own.
TEST_F(ArrestToolsRules, AFingerAlreadyDownSwingsTheBatonOnceButNotTheSpray) {
  const auto handOverWithTheFingerDown = [this](auto& tool) {
    Press({540, 960});
    RunFrames(2);
    tool.Init(Body());
    RunFrames(1);
  };
  handOverWithTheFingerDown(tools.pepper);
  RunFrames(3);
  EXPECT_FALSE(tools.pepper.IsDown());
  EXPECT_EQ(tools.pepper.HitCount(), 0);
  Release();
  tools.pepper.GetNode().SetActive(false);
  RunFrames(1);

  Animator& swing = *tools.baton.settings.batonAnimator;
  handOverWithTheFingerDown(tools.baton);
  EXPECT_TRUE(tools.baton.IsDown());
  EXPECT_EQ(swing.CurrentState(), "hit");
  const float swungAt = swing.NormalizedTime();
  RunFrames(5);
  EXPECT_GT(swing.NormalizedTime(), swungAt + 0.1f) << "the same swing goes on, not restarted each frame";
  Release();
  RunFrames(1);
  EXPECT_FALSE(tools.baton.IsDown());
  EXPECT_EQ(swing.CurrentState(), "idle");
  RunSeconds(1);
  EXPECT_FALSE(tools.baton.IsDown()) << "the first touch was spent";
}

// Three units of spraying in all, across as many presses as it takes; the suspect then begs and drops his
// knife.
TEST_F(ArrestToolsRules, TheSprayAddsUpAcrossPressesAndSubduesAtThreeUnits) {
  tools.pepper.Init(Body());
  knife->SetActive(true);
  Hold(60);
  const float first = tools.pepper.HitCount();
  EXPECT_NEAR(first, 60 * Time::PhysicsStep(), 0.05f);
  EXPECT_EQ(Body().CurrentState(), "sersem") << "dazed once the spray stops";
  Hold(60);
  EXPECT_NEAR(tools.pepper.HitCount(), 2 * first, 0.05f) << "the second press adds to the first";
  EXPECT_THAT(host.heard, IsEmpty());
  Hold(40);
  EXPECT_THAT(host.heard, ElementsAre("subdued"));
  EXPECT_TRUE(Body().GetBool("yalvar"));
  RunSeconds(0.5f);
  EXPECT_FALSE(knife->IsWithin(suspect.GetNode()));
  EXPECT_NEAR(knife->Position().y, suspect.GetNode().Position().y, 0.1f) << "at his feet";
}

// Each blow plays the next of three reactions in turn; the tenth subdues.
TEST_F(ArrestToolsRules, BatonBlowsCycleThroughThreeReactionsAndTheTenthSubdues) {
  tools.baton.Init(Body());
  std::vector<std::string> reactions;
  for (int blow = 0; blow < 9; ++blow) {
    tools.baton.OnHit();
    reactions.push_back(std::string(Body().CurrentState()));
  }
  EXPECT_THAT(reactions, ElementsAre("jop0", "jop1", "jop2", "jop0", "jop1", "jop2", "jop0", "jop1", "jop2"));
  EXPECT_FALSE(tools.resister.IsReady()) << "a blow keeps the knife waiting";
  EXPECT_THAT(host.heard, IsEmpty());
  tools.baton.OnHit();
  EXPECT_THAT(host.heard, ElementsAre("subdued"));
  EXPECT_FALSE(tools.baton.IsInitialized());
}

// The taser cannot miss: it fires as the finger lifts, wherever the reticle was, and 3 s later the suspect
// gives up.
TEST_F(ArrestToolsRules, TheTaserFiresOnReleaseWhereverItAimsAndSubduesThreeSecondsLater) {
  tools.tazer.Init(Body());
  Press({20, 20});
  RunFrames(3);
  MoveTo({1060, 1900});
  RunFrames(10);
  Release();
  RunFrames(1);
  EXPECT_FALSE(tools.tazer.IsInitialized());
  EXPECT_EQ(Body().CurrentState(), "elektrik");
  RunSeconds(2.9f);
  EXPECT_THAT(host.heard, IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(host.heard, ElementsAre("subdued"));
}

}  // namespace
}  // namespace kestrow
