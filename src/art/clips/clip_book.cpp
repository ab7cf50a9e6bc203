/*
 * Reads clip files into scripts, bakes them, and builds animation graphs from the result. The
 * constructor gathers the poses of all its files, then reads the clips, adds displaced sequels and
 * bakes last, since each stage needs what the one before has put in place. Add queues every new
 * script in `unbaked_`, and until BakeAll has run its entry has an empty clip. Lookups try the
 * book itself and then the one beneath, which is held by pointer and has to outlive it.
 */
#include "art/clips/clip_book.h"

#include <fmt/core.h>

#include "art/clips/baking.h"
#include "engine/base/all_cores.h"
#include "engine/data/assets.h"

namespace kestrow {
namespace {

constexpr float kFade = 0.15f;

Record LoadFile(std::string_view name) { return Record::Load(fmt::format("clips/{}.json", name)); }

// Gives each of the two the other's place in its own space; the victim's view is the inverse of
// the lead's. With `at` (0, 0, 1) and a turn of 180, the lead stands at (0, 0, 1) for the victim
// too, turned by -180. A mirror negates x and the turn.
void Introduce(clips::Script& lead, const std::string& name, clips::Script& victim, const Record& record,
               bool mirrored) {
  const float hand = mirrored ? -1 : 1;
  const Vec3 at = record["at"].Vector3() * Vec3(hand, 1, 1);
  const float turn = record["turn"].Float(180) * hand;
  lead.partner = {name + "Victim", at, turn};
  victim.partner = {name, AngleAxis(-turn, kUp) * -at, -turn};
}

// A goal on a partner's bone is placed through the script's `partner`, which a clip without a
// victim does not have.
void CheckPartnerGoals(const clips::Script& script, const Record& record) {
  for (const clips::Key& key : script.keys) {
    for (const clips::Goal& goal :
         {key.pose.hands.left, key.pose.hands.right, key.pose.feet.left, key.pose.feet.right}) {
      if (goal.space == clips::Goal::Space::Partner) record.Fail("reaches for a bone but has no victim");
    }
  }
}

}  // namespace

ClipBook::ClipBook(const std::vector<Record>& files, const ClipBook* beneath) : beneath_(beneath) {
  // All files come before the first clip, as a clip may use a pose from a later file. Poses and
  // gaits share one set of names, so a gait may not repeat a pose's name.
  for (const Record& file : files) {
    for (std::string_view section : {"poses", "gaits"}) {
      for (const auto& [name, record] : file[section].Fields()) {
        if (!poses_.emplace(name, record).second) record.Fail("is written twice");
      }
    }
  }
  for (const Record& file : files) {
    for (const auto& [name, record] : file["clips"].Fields()) {
      if (entries_.contains(name)) record.Fail("is written twice");
      const bool mirrored = record["mirror"].Exists();
      // The original is taken from the file's record and not from `entries_`, so it may stand
      // before or after its mirror image. Other fields beside "mirror" are not read.
      Read(name, mirrored ? file["clips"][record["mirror"].Text()] : record, mirrored);
    }
  }
  // The list grows on the way.
  for (size_t i = 0; i < names_.size(); ++i) FollowOn(std::string(names_[i]));
  BakeAll();
}

// The library is baked while the player waits for the first screen, and each clip on its own.
void ClipBook::BakeAll() {
  const std::size_t count = unbaked_.size();
  std::vector<Clip> baked(count);
  // The workers only read `entries_` and write to a slot of their own; the map is changed
  // afterwards, on one thread.
  OnAllCores(count, [&](std::size_t i) {
    const auto& [name, partner] = unbaked_[i];
    baked[i] = Bake(entries_.at(name).script, partner ? &*partner : nullptr);
  });
  for (std::size_t i = 0; i < count; ++i) entries_.at(unbaked_[i].first).clip = std::move(baked[i]);
  unbaked_.clear();
}

// A clip that ends away from the figure's node is followed there, by a copy of its sequel.
void ClipBook::FollowOn(const std::string& name) {
  clips::Script& script = entries_.at(name).script;
  if (script.then.empty()) return;
  // Looked up before `then` is renamed. Both references stay valid through Add, because a std::map
  // does not move its entries.
  const clips::Script& sequel = ScriptOf(script.then);
  const Vec3 spot = script.keys.back().pose.dials(clips::Dial::Spot);
  // Brought to the shortest turn, so that a full 360 counts as no turn at all.
  const float turn = DeltaAngle(0, script.keys.back().pose.dials(clips::Dial::Turn).x);
  if (spot == Vec3() && turn == 0) return;
  script.then = name + "After";
  // The copy joins the end of `names_`, so the constructor's loop comes to it as well and gives it
  // a displaced sequel in its turn if it needs one.
  Add(script.then, Displaced(sequel, spot, turn), nullptr);
}

void ClipBook::Read(const std::string& name, const Record& record, bool mirrored) {
  const clips::PoseReader poses{[this](const std::string& pose) { return FindPose(pose); }, mirrored};
  clips::Script script = ReadScript(record, poses);
  if (!record["victim"].Exists()) {
    CheckPartnerGoals(script, record);
    return Add(name, script, nullptr);
  }
  // The victim is read with the lead's length at hand, and its final length goes back to the lead,
  // so that the two clips last equally long.
  clips::Script victim = ReadScript(record["victim"], poses, script.length);
  script.length = victim.length;
  Introduce(script, name, victim, record["victim"], mirrored);
  // Introduce has to come first: Add copies the scripts, and a partner set later would not reach
  // the copies.
  Add(name, script, &victim);
  Add(script.partner->clip, victim, &script);
}

void ClipBook::Add(const std::string& name, const clips::Script& script, const clips::Script* partner) {
  entries_.emplace(name, Entry{script, {}});
  names_.push_back(name);
  // The partner is stored by value, since the one that Read passes is gone by the time of baking.
  unbaked_.emplace_back(name, partner ? std::optional(*partner) : std::nullopt);
}

Record ClipBook::FindPose(const std::string& name) const {
  if (const auto found = poses_.find(name); found != poses_.end()) return found->second;
  // The lowest book looks the name up in an empty object, which gives the absent record that
  // PoseReader::Named checks for.
  return beneath_ ? beneath_->FindPose(name) : Record::Parse("{}", "poses")[name];
}

const ClipBook::Entry& ClipBook::Find(std::string_view clip) const {
  if (const auto found = entries_.find(clip); found != entries_.end()) return found->second;
  if (!beneath_) throw std::out_of_range(fmt::format("there is no clip \"{}\"", clip));
  return beneath_->Find(clip);
}

float ClipBook::GroundSpeed(std::string_view clip) const {
  const std::optional<clips::Gait>& gait = ScriptOf(clip).gait;
  return gait ? gait->speed : 0;
}

Pose ClipBook::PartnerPose(std::string_view clip) const {
  const std::optional<clips::Partner>& partner = ScriptOf(clip).partner;
  if (!partner) throw std::out_of_range(fmt::format("\"{}\" is not a clip for two", clip));
  return {.position = partner->at, .euler = kUp * partner->turn};
}

void ClipBook::AppendAll(std::vector<StateClip>& states) const {
  const auto append = [&](const std::string& name) {
    // Only layer 0 counts, so a level's state on a higher layer does not keep out the body clip of
    // the same name.
    const auto taken = [&](const StateClip& state) { return state.name == name && state.layer == 0; };
    if (std::ranges::none_of(states, taken)) states.push_back({name, name});
  };
  append("Idle");
  for (const ClipBook* book = this; book; book = book->beneath_) std::ranges::for_each(book->names_, append);
}

AnimationGraph ClipBook::Graph(const std::vector<StateClip>& ownNames,
                               std::vector<AnimationTransition> transitions) const {
  std::vector<StateClip> all = ownNames;
  AppendAll(all);
  std::vector<AnimationState> states;
  for (const StateClip& state : all) {
    static const Entry kNothing;
    const Entry& entry = state.clip.empty() ? kNothing : Find(state.clip);
    // A figure travelling at 2 with a gait made for 1.2 plays about 1.67 times as fast, which
    // keeps its feet from sliding.
    const float pace =
        state.groundSpeed && entry.script.gait ? *state.groundSpeed / entry.script.gait->speed : 1;
    states.push_back({.name = state.name,
                      .clip = entry.clip,
                      .speed = state.speed * pace,
                      .speedParameter = state.speedParameter,
                      .layer = state.layer});
    if (!state.trigger.empty())
      transitions.push_back({.to = state.name, .when = {When::Trigger(state.trigger)}, .fade = kFade});
    const std::string then = state.then.value_or(entry.script.then);
    // The level's own name for what follows comes first, so its rules find the state that they expect.
    const auto next = std::ranges::find_if(all, [&](const StateClip& other) {
      // A `then` from the level has to be a state's name. One from the clip may also match the
      // clip that a state shows: "NervousIdle" finds the state "Idle" that plays it.
      return other.layer == state.layer && (other.name == then || (!state.then && other.clip == then));
    });
    if (next != all.end()) transitions.push_back({.from = state.name, .to = next->name, .fade = kFade});
  }
  return AnimationGraph(std::move(states), std::move(transitions));
}

const ClipBook& Clips() {
  static const ClipBook kLibrary([] {
    std::vector<Record> files;
    for (const std::string& name : ClipFiles("library")) files.push_back(LoadFile("library/" + name));
    return files;
  }());
  return kLibrary;
}

const ClipBook& Clips(std::string_view file) {
  static std::map<std::string, ClipBook, std::less<>> books;
  if (const auto found = books.find(file); found != books.end()) return found->second;
  const Record record = LoadFile(file);
  const std::string over = record["over"].Text("");
  const ClipBook& beneath = over.empty() ? Clips() : Clips(over);
  // The book beneath is in place before this one is made, and later insertions do not move it, so
  // the pointer to it holds.
  return books.emplace(file, ClipBook({record}, &beneath)).first->second;
}

std::vector<std::string> ClipFiles(std::string_view folder) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(assets::Folder() / "clips" / folder)) {
    if (file.path().extension() == ".json") names.push_back(file.path().stem());
  }
  // A directory is listed in no particular order; sorting makes the books and their graphs come
  // out the same everywhere.
  std::ranges::sort(names);
  return names;
}

}  // namespace kestrow
