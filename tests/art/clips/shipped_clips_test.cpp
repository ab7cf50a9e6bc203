/*
 * Poses real figures moment by moment and measures their feet, joints, hands and heads.
 * ForEveryClip gives both figures a book's whole graph and runs a check for each of its clips; the
 * check calls Show to set a moment and then reads the bones. Worst keeps the largest error of a
 * clip, which ExpectAtMost reports once.
 */
#include <fmt/core.h>

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "support/engine_fixture.h"

// Every clip in assets/clips, the levels' own too, measured on real figures as the game plays it.
namespace kestrow {
namespace {

using namespace skeleton;
using clips::Dial;
using clips::Goal;
using clips::kSides;

constexpr float kFrame = 1 / 60.0f;

/// The worst value seen and when, so that a clip fails once and says where to look.
struct Worst {
  // The value starts at 0, so negative measurements, such as the depth of a foot above the floor,
  // never count.
  void See(float seen, float seconds) {
    if (seen > value) *this = {seen, seconds};
  }

  float value = 0;
  float time = 0;
};

void ExpectAtMost(const Worst& worst, float limit, std::string_view what) {
  if (worst.value > limit)
    ADD_FAILURE() << fmt::format("{} by {:.3f} at {:.2f} s", what, worst.value, worst.time);
}

class ShippedClips : public EngineFixture {
 protected:
  template <class Check>
  void ForEveryClip(Check check) {
    std::vector<const ClipBook*> books{&Clips()};
    for (const std::string& file : ClipFiles()) books.push_back(&Clips(file));
    for (const ClipBook* book : books) {
      // Both figures need the graph, because a partner's clip is played on the second one.
      for (Figure* each : {&figure, &other}) each->BodyAnimator().SetGraph(book->Graph());
      for (const std::string& clip : book->Names()) {
        SCOPED_TRACE(clip);
        check(*book, clip, book->ScriptOf(clip));
      }
    }
  }

  static void Show(Figure& who, const ClipBook& book, const std::string& clip, float seconds) {
    // Play takes a fraction of the length. The cap keeps a request for the very end just short of
    // 1, on the last pose of the clip.
    who.BodyAnimator().Play(clip, {.from = std::min(seconds / book.Get(clip)->length, 0.9999f)});
    // Applies the pose at once without letting time pass, so the bones can be read straight after.
    who.BodyAnimator().Advance(0);
  }

  static Vec3 Head(Figure& who) {
    // The head's centre is given in the rest pose of the whole body, so the bone's rest position
    // is taken off to get a point local to the bone.
    return who.BoneNode(Bone::Head).ToWorld(kHeadCenter - RestPosition(Bone::Head));
  }
  static Vec3 Palm(Figure& who, BodySide side) {
    return who.BoneNode(Sided(Bone::RightHand, side)).ToWorld(-kUp * kPalmReach);
  }

  /// Heel, middle and toe.
  std::array<Vec3, 3> Sole(BodySide side) const {
    const auto point = [&](float ahead) {
      return figure.BoneNode(Sided(Bone::RightFoot, side)).ToWorld({0, -kAnkleHeight, ahead});
    };
    return {point(-kHeelReach), point(0), point(kToeReach)};
  }

  Figure& figure = AddCrowdFigure(root, CivilianOutfit(0));
  Figure& other = AddCrowdFigure(root, CivilianOutfit(1));
};

/// Not in a skid, a fall or a leap out of a run, where a foot may drag.
bool MeansToStand(const clips::Script& script, BodySide side, float seconds) {
  // Finds the first key at or after the moment, or the last key if there is none. With keys at 0,
  // 0.5 and 1, a moment of 0.7 gives the key at 1, and to[-1] is the one at 0.5. Both ends must
  // stand for the foot to count as planted.
  const auto to =
      std::ranges::lower_bound(script.keys.begin(), script.keys.end() - 1, seconds, {}, &clips::Key::time);
  const auto stands = [&](const clips::Key& key) {
    // A gait has to be at full stride with no shift of the spot; other clips are judged by whether
    // this foot's goal is on the floor.
    if (script.gait) return key.pose.dials(Dial::Stride).x == 1 && key.pose.dials(Dial::Spot) == Vec3();
    return key.pose.feet[side].space == Goal::Space::Floor;
  };
  return !to->skid && stands(*to) && (to == script.keys.begin() || stands(to[-1]));
}

/// How far the stillest point that stayed on the floor has moved over it; nothing if none stayed.
std::optional<Vec3> Slip(const std::array<Vec3, 3>& before, const std::array<Vec3, 3>& now, Vec3 travel) {
  std::optional<Vec3> least;
  for (size_t i = 0; i < now.size(); ++i) {
    // Clips walk on the spot, so a planted foot slides back as far as the body would have
    // travelled. If travel is 0.02 forward and the foot moved 0.02 back, the slip is 0. Height is
    // left out.
    const Vec3 moved = (now[i] + travel - before[i]) * Vec3(1, 0, 1);
    // A point counts only if it is near the floor in both frames. Taking the least movement lets a
    // foot roll on its heel or toe without being called a slide.
    if (std::max(before[i].y, now[i].y) < 0.004f && (!least || Length(moved) < Length(*least))) least = moved;
  }
  return least;
}

TEST_F(ShippedClips, FeetNeitherSlideNorSink) {
  ForEveryClip([&](const ClipBook& book, const std::string& clip, const clips::Script& script) {
    Worst slide, sink;
    int framesDown = 0;
    for (BodySide side : kSides) {
      Show(figure, book, clip, 0);
      std::array<Vec3, 3> before = Sole(side);
      Vec3 drift;
      for (float seconds = kFrame; seconds < script.length; seconds += kFrame) {
        Show(figure, book, clip, seconds);
        const std::array<Vec3, 3> now = Sole(side);
        const std::optional<Vec3> slip = Slip(before, now, kForward * book.GroundSpeed(clip) * kFrame);
        // Slips add up as vectors while the foot stays planted, so a slow creep is caught and a
        // wobble cancels out. Lifting the foot starts again from zero.
        drift = slip && MeansToStand(script, side, seconds) ? drift + *slip : Vec3();
        framesDown += slip.has_value();
        slide.See(Length(drift), seconds);
        sink.See(-std::min(now[0].y, now[2].y), seconds);
        before = now;
      }
    }
    ExpectAtMost(slide, 0.02f, "a foot slides");
    ExpectAtMost(sink, 0.02f, "a foot sinks");
    if (script.gait && script.loop) {
      // Guards against a gait that floats, where no slip could be measured. The frames of both
      // feet are added: a loop of 1 second with contact 0.6 needs at least 0.6 seconds between
      // them.
      EXPECT_GE(framesDown * kFrame, script.length * script.gait->contact);
    }
  });
}

TEST_F(ShippedClips, BodiesMoveWithoutSnappingOrComingApart) {
  ForEveryClip([&](const ClipBook& book, const std::string& clip, const clips::Script& script) {
    Worst snap, gap, buried, motion;
    std::array<Quat, kBoneCount> first, before;
    Show(figure, book, clip, 0);
    for (int i = 0; i < kBoneCount; ++i)
      first[i] = before[i] = figure.BoneNode(static_cast<Bone>(i)).LocalRotation();
    // A loop runs two frames past its end, and Repeat wraps them to the start, so the jump from
    // the last pose to the first is measured too.
    for (float seconds = kFrame; seconds < script.length + (script.loop ? 2 * kFrame : 0);
         seconds += kFrame) {
      Show(figure, book, clip, Repeat(seconds, script.length));
      for (int i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        const Quat now = figure.BoneNode(bone).LocalRotation();
        // The exchange stores this frame's rotation and hands back the previous one, so snap is
        // the turn within one frame, while motion is the turn away from the first pose.
        snap.See(Angle(std::exchange(before[i], now), now), seconds);
        motion.See(Angle(first[i], now), seconds);
        // Only the hips may shift; other bones should turn about a fixed offset from their parent.
        if (bone != Bone::Hips)
          gap.See(Distance(figure.BoneNode(bone).LocalPosition(), RestOffset(bone)), seconds);
      }
      for (BodySide side : kSides)
        buried.See(kHeadRadii.z - Distance(Palm(figure, side), Head(figure)), seconds);
    }
    ExpectAtMost(snap, 75, "a joint snaps round");
    ExpectAtMost(gap, 1e-4f, "a limb comes off");
    ExpectAtMost(buried, 0.02f, "a hand is inside the head");
    // At least one joint has to turn by more than 2 from the first pose at some time in the clip.
    EXPECT_GT(motion.value, 2) << "it is frozen";
  });
}

TEST_F(ShippedClips, WhatFollowsAClipStartsWhereItEnds) {
  ForEveryClip([&](const ClipBook& book, const std::string& clip, const clips::Script& script) {
    if (script.then.empty()) return;
    // Show caps this at the last pose, which is then compared with the first pose of the following
    // clip.
    Show(figure, book, clip, script.length);
    const Vec3 end = Head(figure);
    Show(figure, book, script.then, 0);
    EXPECT_THAT(Head(figure), IsNear(end, 0.2f));
  });
}

TEST_F(ShippedClips, TwoBodiesMeetWhereTheyReachForEachOther) {
  // Counts the goals measured, so that the test cannot pass merely because no clip reaches for a
  // partner.
  int touches = 0;
  ForEveryClip([&](const ClipBook& book, const std::string& clip, const clips::Script& script) {
    if (!script.partner) return;
    PerformTogether(figure, other, book, clip);
    const auto showBoth = [&](float seconds) {
      Show(figure, book, clip, seconds);
      // Show divides by the length of the clip it is given, so both bodies are posed at the same
      // second even if their clips differ in length.
      Show(other, book, script.partner->clip, seconds);
    };
    Worst miss, overlap;
    for (const clips::Key& key : script.keys) {
      const auto measure = [&](const Goal& goal, Vec3 tip) {
        if (goal.space != Goal::Space::Partner) return;
        // The goal's point is local to the partner's bone, so it has to be taken to world space
        // after both bodies are posed.
        miss.See(Distance(tip, other.BoneNode(goal.bone).ToWorld(goal.point)), key.time);
        ++touches;
      };
      // Reaching is measured at the keys alone, where the goals are set; between them a hand may
      // still be on its way.
      showBoth(key.time);
      for (BodySide side : kSides) {
        measure(key.pose.hands[side], Palm(figure, side));
        measure(key.pose.feet[side], figure.BoneNode(Sided(Bone::RightFoot, side)).Position());
      }
    }
    for (float seconds = 0; seconds < script.length; seconds += kFrame) {
      showBoth(seconds);
      // Two heads touch when their centres are two radii apart, so anything closer counts as
      // overlap.
      overlap.See(2 * kHeadRadii.z - Distance(Head(figure), Head(other)), seconds);
    }
    ExpectAtMost(miss, 0.08f, "a hand or a foot falls short");
    ExpectAtMost(overlap, 0.06f, "the heads overlap");
  });
  EXPECT_GT(touches, 0);
}

}  // namespace
}  // namespace kestrow
