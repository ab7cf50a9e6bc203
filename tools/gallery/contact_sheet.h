#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace kestrow::gallery {

/// Pictures laid out left to right in rows, on pages small enough to be looked at whole.
class ContactSheet {
 public:
  void Add(Bitmap picture);
  void NewRow();

  /// Writes NAME.png, NAME-2.png and so on, and returns their paths.
  std::vector<std::filesystem::path> Save(const std::filesystem::path& folder, const std::string& name) const;

 private:
  struct Cell {
    Bitmap picture;
    int x, y;
  };
  struct Page {
    std::vector<Cell> cells;
    int width = 0, height = 0;
  };

  std::vector<Page> pages_;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace kestrow::gallery
