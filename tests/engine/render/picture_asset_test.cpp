/*
 * Checks that a picture asset is taken from its shipped file when that file is usable, and drawn
 * from its model otherwise. The fixture hands out assets whose builder counts its runs, so a test
 * can tell a picture that was read from one that was drawn. Shipped files are green and the model
 * is red, so the colour shows the source as well.
 */
#include "engine/render/picture_asset.h"

#include <fstream>

#include <unistd.h>

#include "engine/data/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

Mesh Plate() {
  Mesh mesh;
  for (const Vec2 corner : {Vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}}) {
    mesh.vertices.push_back({.position = {corner, 0}, .normal = -kForward});
  }
  mesh.AddQuad(0, 1, 2, 3);
  return mesh;
}

/// Writes into the build's own copy of the assets, and takes it away again.
class PictureAssets : public DrawingFixture {
 protected:
  ~PictureAssets() override {
    for (const std::filesystem::path& file : written_) std::filesystem::remove(file);
  }

  // The builder captures the fixture to count its runs, so neither the asset nor a copy of it may
  // be built after the fixture has gone.
  PictureAsset Asset(const std::string& name) {
    return {.name = name,
            .build =
                [this](Node& model) {
                  ++builds;
                  model.Add<MeshRenderer>(
                      Share(Plate()),
                      Material{.color = kRed, .shading = Shading::Unlit, .doubleSided = true});
                },
            .options = {.width = 8, .height = 8, .yaw = 0, .pitch = 0, .margin = 0}};
  }

  void Ship(const PictureAsset& asset, const std::string& contents) {
    const std::filesystem::path file = assets::Folder() / PictureFile(asset);
    create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(file, std::ios::binary) << contents;
    written_.push_back(file);
  }

  // Each test runs in a process of its own, alongside the others, so each writes a file of its own.
  static std::string Pam(const Bitmap& bitmap) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("picture_asset_test_" + std::to_string(getpid()) + ".pam");
    bitmap.SavePam(file);
    std::string contents;
    {
      std::ifstream in(file, std::ios::binary);
      contents.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove(file);
    return contents;
  }

  int builds = 0;

 private:
  std::vector<std::filesystem::path> written_;
};

// Each case once as the card asks for it and once read ahead on another thread.
TEST_F(PictureAssets, AShippedFileIsShownAsItIsWithoutDrawingTheModel) {
  // Each pass has its own asset name, since a picture kept from the first pass would otherwise
  // answer the second.
  for (const bool ahead : {false, true}) {
    const PictureAsset asset = Asset(ahead ? "test_shipped_ahead" : "test_shipped");
    const Bitmap green(8, 8, kGreen);
    Ship(asset, Pam(green));
    if (ahead) ReadShippedPictureAhead(asset);
    const Sprite picture = ShippedPicture(asset);
    EXPECT_EQ(ShippedPicture(asset), picture) << "kept under its name";
    EXPECT_TRUE(std::ranges::equal(picture.texture->Pixels().Pixels(), green.Pixels())) << ahead;
  }
  EXPECT_EQ(builds, 0);
}

TEST_F(PictureAssets, AMissingBrokenOrStaleFileIsDrawnAsTheBuildWould) {
  // Empty contents mean that no file is written. The cut file's 100 bytes cannot hold 64 pixels,
  // and the stale one is whole but 16 wide where the asset asks for 8.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"test_missing", ""},
      {"test_broken", "not a picture"},
      {"test_cut_short", Pam(Bitmap(8, 8, kGreen)).substr(0, 100)},
      {"test_stale", Pam(Bitmap(16, 8, kGreen))}};
  for (const bool ahead : {false, true}) {
    for (const auto& [name, contents] : cases) {
      const PictureAsset asset = Asset(name + (ahead ? "_ahead" : ""));
      if (!contents.empty()) Ship(asset, contents);
      if (ahead) ReadShippedPictureAhead(asset);
      const Bitmap drawn = ShippedPicture(asset).texture->Pixels();
      EXPECT_EQ(drawn.At(4, 4), ToPixel(kRed)) << asset.name;
      EXPECT_TRUE(std::ranges::equal(drawn.Pixels(), DrawPicture(asset).Pixels())) << asset.name;
    }
  }
  // Two passes of four cases make eight, and each builds the model twice: once for the shown
  // picture and once for DrawPicture's.
  EXPECT_EQ(builds, 16);
}

}  // namespace
}  // namespace kestrow
