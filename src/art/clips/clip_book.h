#pragma once

#include <map>

#include "art/clips/script.h"
#include "engine/animation/animation_graph.h"

namespace kestrow {

/// A level's own name for a clip.
struct StateClip {
  std::string name;
  std::string clip;  ///< Empty shows the layer beneath.
  float speed = 1;
  /// For a walk or a run: how fast the figure travels, in its own units, so that the feet keep pace.
  std::optional<float> groundSpeed;
  std::string speedParameter;
  std::string trigger;  ///< Leads into this state from any other.
  /// The state that follows, in place of the one that the clip names. Empty holds the last pose.
  std::optional<std::string> then;
  int layer = 0;
};

/// Body clips by name: those of some files, over those of a book beneath. docs/art.md has the format and the
/// library's contents. Asking for a clip that there is not throws std::out_of_range.
class ClipBook {
 public:
  /// Throws RecordError for a mistake in a file.
  explicit ClipBook(const std::vector<Record>& files, const ClipBook* beneath = nullptr);

  SharedClip Get(std::string_view clip) const { return Find(clip).clip; }
  const clips::Script& ScriptOf(std::string_view clip) const { return Find(clip).script; }
  /// Units a second at which the clip's feet do not slide; 0 for one that stays on the spot.
  float GroundSpeed(std::string_view clip) const;
  /// Where the victim of a clip for two stands, in the space of the figure that plays it.
  Pose PartnerPose(std::string_view clip) const;
  /// Without those of the book beneath.
  const std::vector<std::string>& Names() const { return names_; }

  /// A state for every clip, after a level's own names for them. The default is the first of those, or
  /// "Idle".
  ///
  ///     body.SetGraph(Clips().Graph({{"Idle", "NervousIdle"}, {.name = "Go", .clip = "Walk", .groundSpeed =
  ///     2}}));
  AnimationGraph Graph(const std::vector<StateClip>& ownNames = {},
                       std::vector<AnimationTransition> transitions = {}) const;

 private:
  struct Entry {
    clips::Script script;
    SharedClip clip;
  };

  const Entry& Find(std::string_view clip) const;
  Record FindPose(const std::string& name) const;
  void Read(const std::string& name, const Record& record, bool mirrored);
  void Add(const std::string& name, const clips::Script& script, const clips::Script* partner);
  void FollowOn(const std::string& name);
  void BakeAll();
  void AppendAll(std::vector<StateClip>& states) const;

  const ClipBook* beneath_;
  std::map<std::string, Record> poses_;  ///< And gaits.
  std::map<std::string, Entry, std::less<>> entries_;
  /// Of the entries added, each one's partner, which is baked with it.
  std::vector<std::pair<std::string, std::optional<clips::Script>>> unbaked_;
  std::vector<std::string> names_;
};

/// The library: everything in assets/clips/library. Every figure starts out with its graph.
const ClipBook& Clips();
/// The library and a level's own file, "luggage" for assets/clips/luggage.json. Read once. A file whose
/// "over" names another lies over that one's book instead, as the street patrol's lies over the take-downs'.
const ClipBook& Clips(std::string_view file);

/// The names of the files in assets/clips, or in a folder of it, without their extension and in order.
std::vector<std::string> ClipFiles(std::string_view folder = "");

}  // namespace kestrow
