/*
 * Checks how a ClipBook maps clips to animator states, matches strides to speed, mirrors clips and
 * reports mistakes. Most tests set a graph or start an action on a live figure, let time run if
 * needed, and compare states, speeds or bone positions. OwnBook supplies small books written
 * inline.
 */
#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The shared book is passed along as well, which lets inline clips use poses they do not define,
// such as "Guard".
ClipBook OwnBook(const std::string& clips) {
  return ClipBook({Record::Parse(R"({"clips": {)" + clips + "}}", "own.json")}, &Clips());
}

class ClipBooks : public EngineFixture {
 protected:
  // Must stay above body, whose initialiser uses it.
  Figure& figure = AddCivilian(root, 0);
  Animator& body = figure.BodyAnimator();
};

TEST_F(ClipBooks, ALevelPlaysClipsUnderItsOwnNames) {
  // A state's name may differ from its clip's. "Greet" returns to "Waiting" by itself, while the
  // empty `then` keeps "Down" in place.
  body.SetGraph(
      Clips().Graph({{"Waiting", "Idle"},
                     {.name = "Greet", .clip = "Wave", .trigger = "Hello"},
                     {.name = "Down", .clip = "FallBack", .then = ""},
                     {.name = "Go", .clip = "Walk", .groundSpeed = 2 * Clips().GroundSpeed("Walk")}}));
  EXPECT_EQ(body.CurrentState(), "Waiting");
  body.SetTrigger("Hello");
  RunSeconds(0.5f);
  EXPECT_EQ(body.CurrentState(), "Greet");
  RunSeconds(2);
  EXPECT_EQ(body.CurrentState(), "Waiting");

  body.Play("Down");
  RunSeconds(2);
  EXPECT_EQ(body.CurrentState(), "Down");
  // The face follows the clip, FallBack, since the state is called "Down".
  EXPECT_EQ(figure.FaceAnimator().CurrentState(), "Hurt");

  body.Play("Go");
  // At twice the clip's ground speed it plays twice as fast, so one clip length of time covers two
  // cycles.
  RunSeconds(body.ClipLength("Go"));
  EXPECT_NEAR(body.NormalizedTime(), 2, 0.1f);
}

TEST_F(ClipBooks, AStrideKeepsPaceWithAFigureOfAnySizeUntilItStops) {
  figure.GetNode().SetLocalScale(2);
  Stride(figure, "Run", Clips().GroundSpeed("Run"));
  // A figure of double size covers double the ground per stride, so half the playing speed keeps
  // the same pace.
  EXPECT_FLOAT_EQ(body.speed, 0.5f);
  Perform(figure, "Cheer");
  EXPECT_EQ(body.speed, 1);
  EXPECT_EQ(figure.FaceAnimator().CurrentState(), "Laugh");
}

TEST_F(ClipBooks, AMirroredClipIsTheMirrorImageOfEveryBone) {
  const ClipBook book = OwnBook(R"(
      "Right": {"keys": [[0], [1, {"spot": [0.3, 0, 0.2], "turn": 30}, "Guard", "PunchOut", "Waving mirrored"]]},
      "Left": {"mirror": "Right"})");
  Figure& twin = AddCivilian(root, 1);
  body.SetGraph(book.Graph({{"Move", "Right"}}));
  twin.BodyAnimator().SetGraph(book.Graph({{"Move", "Left"}}));
  RunSeconds(1.1f);
  for (int i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    // Left and right bones are swapped as well as x negated: one figure's right hand is compared
    // with the other's left.
    EXPECT_THAT(twin.BoneNode(TwinBone(bone)).Position(),
                IsNear(figure.BoneNode(bone).Position() * Vec3(-1, 1, 1), 0.005f))
        << BoneName(bone);
  }
}

TEST_F(ClipBooks, AMistakeInAFileSaysWhereItIs) {
  // Pairs the fields of a clip with a part of the complaint they must cause. In keys[1][1] the
  // first index is the key and the second its entry, where entry 0 is the time.
  const std::pair<std::string, std::string> mistakes[] = {
      {R"("keys": [[0], [1, "Gaurd"]])", "keys[1][1]: there is no pose"},
      {R"("keys": [[0], [1, {"armX": [0, 0, 0]}]])", "armX: is not a field"},
      {R"("keys": [[0], [1], [0.5]])", "keys[2]: must come after"},
      {R"("keys": [[1]])", "needs a key at time 0"},
      {R"("keys": [[0], [1, {"handR": ["Head"]}]])", "has no victim"},
      {R"("keys": [[0], [1, {"handR": ["Nose"]}]])", "not the name of a bone"},
      {R"("keys": [[0]], "gait": {"contact": 1})", "gait: needs"},
      {R"("mirror": "Nothing")", "clips.Nothing"}};
  for (const auto& [fields, complaint] : mistakes) {
    const std::string clip = R"("Mine": {)" + fields + "}";
    EXPECT_THAT([&] { OwnBook(clip); }, ThrowsMessage<RecordError>(HasSubstr(complaint)));
  }
  // An unknown clip asked for by a graph throws out_of_range, not RecordError.
  EXPECT_THROW(Clips().Graph({{"Idle", "Idel"}}), std::out_of_range);
}

}  // namespace
}  // namespace kestrow
