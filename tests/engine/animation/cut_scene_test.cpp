/*
 * Plays a two-second scene that moves one node along two keys and fires timed cues, and records
 * each cue and the end in heard. The constructor prepares the scene but does not start it, so each
 * test decides when to call Play and then checks positions and the order of the list as time
 * passes.
 */
#include "engine/animation/cut_scene.h"

#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CutSceneTest : public EngineFixture {
 protected:
  CutSceneTest() {
    scene.duration = 2;
    scene.tracks = {{walker, {{0, {0, 0, 0}}, {1, {4, 0, 0}, {0, 90, 0}, Ease::Linear}}}};
    // The cues are listed out of time order on purpose of the check: walks, at 0, must come first,
    // while sits and dials share 1.5 and keep their order in this list.
    scene.cues = {{1.5f, [this] { heard.push_back("sits"); }},
                  {0, [this] { heard.push_back("walks"); }},
                  {1.5f, [this] { heard.push_back("dials"); }},
                  {2, [this] { heard.push_back("talks"); }}};
    scene.finished.Add(scene, [this] { heard.push_back("over"); });
  }

  Node& walker = root.AddChild("Walker", {.position = {9, 9, 9}});
  CutScene& scene = root.AddChild("Intro").Add<CutScene>();
  std::vector<std::string> heard;
};

TEST_F(CutSceneTest, WaitsForPlayThenMovesAlongItsKeysAndFiresEachCueOnceInTimeOrder) {
  RunSeconds(1);
  EXPECT_THAT(walker.LocalPosition(), IsNear({9, 9, 9})) << "nothing before Play";
  EXPECT_THAT(heard, IsEmpty());

  scene.Play();
  EXPECT_THAT(walker.LocalPosition(), IsNear({0, 0, 0})) << "the pose of the start at once";
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("walks"));
  RunSeconds(0.5f);
  // One frame and half a second have passed, about 0.517 in all, which puts the walker at 2.07 and
  // explains the tolerance.
  EXPECT_NEAR(walker.LocalPosition().x, 2, 0.1f) << "linear, half way";
  RunSeconds(1.2f);
  EXPECT_THAT(walker.LocalPosition(), IsNear({4, 0, 0})) << "held at the last key";
  EXPECT_THAT(heard, ElementsAre("walks", "sits", "dials"));
  RunSeconds(0.5f);
  EXPECT_THAT(heard, ElementsAre("walks", "sits", "dials", "talks", "over"));
  EXPECT_FALSE(scene.IsPlaying());
  // More than two seconds have run, but the time stops at the duration.
  EXPECT_FLOAT_EQ(scene.Time(), 2);
}

TEST_F(CutSceneTest, StopLeavesAllWhereItStandsAndPlayBeginsAgain) {
  scene.Play();
  RunSeconds(0.5f);
  scene.Stop();
  const Vec3 stopped = walker.LocalPosition();
  RunSeconds(2);
  EXPECT_THAT(walker.LocalPosition(), IsNear(stopped));
  EXPECT_THAT(heard, ElementsAre("walks")) << "no cue and no end after Stop";

  heard.clear();
  scene.Play();
  EXPECT_THAT(walker.LocalPosition(), IsNear({0, 0, 0}));
  RunSeconds(3);
  // Playing again starts from zero, not from where it stopped, so walks is heard a second time.
  EXPECT_THAT(heard, ElementsAre("walks", "sits", "dials", "talks", "over"));
}

TEST_F(CutSceneTest, ACueMayStopItAndTheCuesAfterItDoNotFire) {
  // Placed between sits and dials, which have the same time. Stopping here must hold back even a
  // cue due at this very moment, as well as talks and the end.
  scene.cues.insert(scene.cues.begin() + 1, {1.5f, [this] { scene.Stop(); }});
  scene.Play();
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("walks", "sits"));
  EXPECT_FALSE(scene.IsPlaying());
}

}  // namespace
}  // namespace kestrow
