/*
 * Packs pictures left to right into rows and rows into pages, then paints each page into a PNG
 * file. Add and NewRow share the cursor x_, y_, and Add grows the last page to fit what it places.
 * Save paints from the stored cells and changes nothing, so it returns an empty list if nothing
 * was added.
 */
#include "gallery/contact_sheet.h"

#include <utility>

#include <fmt/core.h>

namespace kestrow::gallery {
namespace {

constexpr int kPageWidth = 1680;
constexpr int kPageHeight = 1400;
constexpr int kGap = 4;

}  // namespace

void ContactSheet::Add(Bitmap picture) {
  // With four pictures 416 wide, the last starts at 1260 and ends at 1676; a fifth would start at
  // 1680 and so wraps.
  if (x_ + picture.Width() > kPageWidth) NewRow();
  // Pages break only at the start of a row, so a taller picture later in that row can still
  // stretch the page past kPageHeight. The y_ > 0 test keeps a picture taller than a page from
  // leaving an empty page before it.
  if (pages_.empty() || (x_ == 0 && y_ > 0 && y_ + picture.Height() > kPageHeight)) {
    pages_.emplace_back();
    y_ = 0;
  }
  Page& page = pages_.back();
  page.width = std::max(page.width, x_ + picture.Width());
  page.height = std::max(page.height, y_ + picture.Height());
  const int left = std::exchange(x_, x_ + picture.Width() + kGap);
  page.cells.push_back({std::move(picture), left, y_});
}

void ContactSheet::NewRow() {
  // Besides ignoring repeated calls, this return keeps back() from running on an empty pages_,
  // since x_ stays 0 until the first Add.
  if (x_ == 0) return;
  x_ = 0;
  y_ = pages_.back().height + kGap;
}

std::vector<std::filesystem::path> ContactSheet::Save(const std::filesystem::path& folder,
                                                      const std::string& name) const {
  std::vector<std::filesystem::path> files;
  for (const Page& page : pages_) {
    Bitmap paper(page.width, page.height, Rgb(0xdde6f8));
    for (const Cell& cell : page.cells) paper.Blend(cell.picture, cell.x, cell.y);
    files.push_back(folder /
                    (files.empty() ? name + ".png" : fmt::format("{}-{}.png", name, files.size() + 1)));
    paper.SavePng(files.back());
  }
  return files;
}

}  // namespace kestrow::gallery
