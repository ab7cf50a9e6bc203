/*
 * Turns a clip's record into a Script, and can move a finished Script to another place. ReadScript
 * gathers keys, sways, events and gait, then settles the length, and only after that closes a
 * loop, because the last key and the wave periods are fitted to the length. Along the keys the
 * pose accumulates, each one starting from the pose before it.
 */
#include "art/clips/script.h"

#include "art/people/face.h"

namespace kestrow::clips {
namespace {

Expression ReadExpression(const Record& name) {
  const std::optional<Expression> expression = ExpressionNamed(name.Text());
  if (!expression) name.Fail("is not the name of an expression");
  return *expression;
}

/// After its time, a key lists poses, at most one ease, and perhaps "skid".
Key ReadKey(const Record& record, const PoseReader& poses, const BodyPose& before) {
  // The pose carries over, so a key need only list what changes. Ease and skid do not carry over:
  // they go back to their defaults at every key.
  Key key{.time = record[0].Float(), .pose = before};
  const std::vector<Record> parts = record.Items();
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string word = parts[i].IsText() ? parts[i].Text() : "";
    if (const std::optional<Ease> ease = EaseNamed(word)) {
      key.ease = *ease;
    } else if (word == "skid") {
      key.skid = true;
    } else {
      poses.Apply(parts[i], key.pose);
    }
  }
  return key;
}

std::vector<Key> ReadKeys(const Record& records, const PoseReader& poses) {
  BodyPose standing;
  // Set before "Stand" is applied, so that the pose can still override it.
  standing.dials(Dial::Stride).x = 1;
  poses.Apply(poses.findPose("Stand"), standing);
  std::vector<Key> keys;
  for (const Record& record : records.Items()) {
    // Equal times are refused too, so the time between two neighbouring keys is never zero.
    if (!keys.empty() && record[0].Float() <= keys.back().time) record.Fail("must come after the key before");
    keys.push_back(ReadKey(record, poses, keys.empty() ? standing : keys.back().pose));
  }
  if (keys.empty() || keys.front().time != 0) records.Fail("needs a key at time 0");
  return keys;
}

Sway ReadSway(const Record& record, const PoseReader& poses) {
  Sway sway{.period = record["period"].Float(), .phase = record["phase"].Float(0)};
  // CloseLoop divides by the period.
  if (sway.period <= 0) record["period"].Fail("must be above 0");
  if (record["during"].Exists()) sway.during = record["during"].Vector2();
  for (const auto& [field, value] : record.Fields()) {
    if (field == "period" || field == "phase" || field == "during") continue;
    if (!poses.ApplyDial(field, value, sway.by)) value.Fail("cannot sway");
  }
  return sway;
}

// Given only to clips without a gait. It has no `during`, so CloseLoop fits it to the loop.
Sway Breath() {
  Sway breath{.period = 2.6f};
  breath.by(Dial::Spine).x = -1.8f;
  breath.by(Dial::Head).x = 1.2f;
  for (BodySide side : kSides) {
    breath.by(Dial::Shrug, side).x = 2.5f;
    breath.by(Dial::Swing, side).z = -Outwards(side);
  }
  return breath;
}

std::vector<ClipEvent> ReadEvents(const Record& record) {
  std::vector<ClipEvent> events = record["events"].List(ReadClipEvent);
  // Faces are appended after the written events whatever their times, so the list is not sorted
  // here.
  for (const Record& face : record["faces"].Items())
    events.push_back({face[0].Float(), std::string(kFaceEvent), static_cast<float>(ReadExpression(face[1]))});
  return events;
}

/// Leads the keys back to the first, and stretches every wave a little so that it comes out even.
void CloseLoop(Script& script) {
  // Nothing leads to the first key, so its ease and skid only come into play in this copy, on the
  // way back.
  if (script.keys.back().time < script.length)
    script.keys.emplace_back(Key(script.keys.front())).time = script.length;
  const auto fit = [&](float& period) {
    // At least one whole wave must fit. A length of 4 with a period of 2.6 gives 1.54 waves,
    // rounded to 2, so the period becomes 2.
    period = script.length / std::max(1.0f, Round(script.length / period));
  };
  for (Sway& sway : script.sways) {
    if (!sway.during) fit(sway.period);
  }
  if (script.gait) fit(script.gait->period);
}

}  // namespace

Script ReadScript(const Record& record, const PoseReader& poses, float leastLength) {
  Script script{.loop = record["loop"].Bool(false),
                .keys = ReadKeys(record["keys"], poses),
                .sways = record["sway"].List([&](const Record& sway) { return ReadSway(sway, poses); }),
                .events = ReadEvents(record),
                .then = record["then"].Text("")};
  if (record["mood"].Exists()) script.mood = ExpressionName(ReadExpression(record["mood"]));
  if (record["gait"].Exists()) {
    script.gait = ReadGait(record["gait"].IsText() ? poses.Named(record["gait"], record["gait"].Text())
                                                   : record["gait"]);
    if (poses.mirrored) std::swap(script.gait->arms.left, script.gait->arms.right);
  } else {
    script.sways.push_back(Breath());
  }
  script.length = record["length"].Float(script.gait ? script.gait->period : 0);
  // The longest claim wins: a written length that is too short never cuts off the last key.
  script.length = std::max({script.length, script.keys.back().time, leastLength});
  if (script.length <= 0) record.Fail("needs a length");
  if (script.loop) CloseLoop(script);
  return script;
}

Script Displaced(Script script, Vec3 spot, float turn) {
  const auto move = [&](Vec3& point) { point = spot + AngleAxis(turn, kUp) * point; };
  for (Key& key : script.keys) {
    move(key.pose.dials(Dial::Spot));
    key.pose.dials(Dial::Turn).x += turn;
    for (Goal* goal :
         {&key.pose.hands.left, &key.pose.hands.right, &key.pose.feet.left, &key.pose.feet.right}) {
      // Only floor goals are given in the space that is being moved; the others keep their
      // numbers. With a turn of 180 and a spot of (1, 0, 0), the floor point (0, 0, 1) lands on
      // (1, 0, -1).
      if (goal->space != Goal::Space::Floor) continue;
      move(goal->point);
      goal->heading += turn;
    }
  }
  return script;
}

}  // namespace kestrow::clips
