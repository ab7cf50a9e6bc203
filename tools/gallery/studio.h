#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/offscreen_context.h"
#include "engine/scene/scene.h"
#include "gallery/contact_sheet.h"

namespace kestrow::gallery {

/// How a model is photographed: on a pale floor, in the game's own light.
struct Shot {
  int width = 276;  ///< Pixels. Six of these make a row, or eight of 206.
  int height = 300;
  /// Degrees. At 0, 0 the camera faces the model's +z side; yaw walks it towards +x, and pitch raises it.
  float yaw = 25;
  float pitch = 12;
  std::optional<Bounds> frame;  ///< What must be in the picture; by default, the model as it first stands.
  bool floor = true;
  float afterSeconds = 0;
};

/// Takes the pictures of one sheet, each in a fresh scene of a running engine.
class Studio {
 public:
  explicit Studio(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void Photo(const std::string& caption, const NodeTemplate& build, const Shot& shot = {});
  /// `frames` pictures spread evenly over `seconds`, on a row of their own.
  void Film(const std::string& caption, const NodeTemplate& build, float seconds, int frames,
            const Shot& shot = {});
  /// A whole screen, as the game would show the scene at that size. Only `width`, `height` and
  /// `afterSeconds` count.
  void Screenshot(const std::string& caption, const SceneBuilder& build, const Shot& shot = {540, 960});
  void Add(const std::string& caption, const Bitmap& picture);
  void NewRow() { sheet_.NewRow(); }

  /// For sheets that write files of their own.
  const std::filesystem::path& Folder() const { return folder_; }

  /// Writes what has been added, and starts afresh.
  std::vector<std::filesystem::path> Save(const std::string& name);

 private:
  /// Runs at least one frame, and draws the last.
  Bitmap Capture(int width, int height, float afterSeconds);
  Bitmap DrawCaption(const std::string& caption, int width);
  void TakePictures(const std::string& caption, const NodeTemplate& build, float seconds, int frames,
                    const Shot& shot);

  std::filesystem::path folder_;
  OffscreenContext context_{1, 1};
  ContactSheet sheet_;
};

}  // namespace kestrow::gallery
