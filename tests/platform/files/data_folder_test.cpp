/*
 * Checks where saved data goes by default and that replacing a file is all or nothing.
 */
#include "platform/files/data_folder.h"

#include <gmock/gmock.h>

#include "engine/base/fatal_error.h"
#include "support/game/full_disk.h"

namespace kestrow {
namespace {

TEST(DataFolder, FollowsTheXdgRules) {
  setenv("HOME", "/home/ada", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DataFolder::Default(), "/data/kestrow");
  // The XDG rules have a relative path ignored, so the default under HOME applies.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(DataFolder::Default(), "/home/ada/.local/share/kestrow");
  EXPECT_THAT([] { DataFolder("/dev/null/saves"); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("/dev/null/saves")));
}

TEST(DataFolder, AFailedReplacementKeepsTheOldFile) {
  const TemporaryFolder folder;
  const DataFolder files(folder.Path() / "new/folder");
  EXPECT_EQ(files.Read("table.txt"), std::nullopt);
  files.Replace("table.txt", "first and longer");
  files.Replace("table.txt", "second");
  const auto replaceOnFullDisk = [&] {
    // Lives only inside the lambda: the throw ends it, and the checks below run on a working disk.
    const FullDisk full(3);
    files.Replace("table.txt", "third");
  };
  EXPECT_THROW(replaceOnFullDisk(), std::system_error);
  EXPECT_EQ(files.Read("table.txt"), "second");
  // One entry means the failed attempt left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.Path()), {}), 1);
}

}  // namespace
}  // namespace kestrow
