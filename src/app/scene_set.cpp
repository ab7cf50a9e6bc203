#include "app/scene_set.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/data/record.h"
#include "platform/files/data_folder.h"

namespace kestrow {
namespace {

constexpr std::string_view kSettingsFile = "desktop.json";
constexpr std::string_view kSecondSetFolder = "second-set";

}  // namespace

SceneSet SceneSetNamed(std::string_view name) {
  if (name == "first") return SceneSet::First;
  if (name == "second") return SceneSet::Second;
  throw std::invalid_argument(fmt::format("there is no scene set \"{}\"; there are first and second", name));
}

std::string_view NameOf(SceneSet set) { return set == SceneSet::First ? "first" : "second"; }

SceneSet KeepSceneSet(const DataFolder& data, std::optional<SceneSet> chosen) {
  const std::string source = data.PathOf(kSettingsFile).string();
  if (chosen) {
    try {
      data.Replace(kSettingsFile, fmt::format("{{\"scene_set\": \"{}\"}}\n", NameOf(*chosen)));
    } catch (const std::runtime_error& error) {
      throw FatalError(error.what());
    }
    return *chosen;
  }
  // A damaged settings file must not stop every later start: the first set is played, the file is left as it
  // is for the player to see, and choosing a set again writes it anew. Neither set's save is touched.
  try {
    const std::optional<std::string> json = data.Read(kSettingsFile);
    if (!json) return SceneSet::First;
    const Record set = Record::Parse(*json, source)["scene_set"];
    return set.Exists() ? set.Choice<SceneSet>({{"first", SceneSet::First}, {"second", SceneSet::Second}})
                        : SceneSet::First;
  } catch (const std::runtime_error& error) {
    Log::Warning("{}; the first scene set is played", error.what());
    return SceneSet::First;
  }
}

std::filesystem::path SaveFolderOf(const std::filesystem::path& data, SceneSet set) {
  return set == SceneSet::First ? data : data / kSecondSetFolder;
}

}  // namespace kestrow
