#include "platform/device/local_device.h"

#include <gmock/gmock.h>

#include "platform/platform.h"

namespace kestrow {
namespace {

TEST(LocalDevice, OpensOnlyWebLinks) {
  const TemporaryFolder folder;
  std::vector<std::string> opened;
  Platform platform({.dataFolder = folder.Path(),
                     .desktop = {.openBrowser = [&](const std::string& url) { opened.push_back(url); }}});
  for (const char* url : {"https://a.example/x", "file:///etc/passwd", "--help", "", "http://b.example"}) {
    platform.device.OpenLink(url);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/x", "http://b.example"));
}

TEST(LocalDevice, KeepsItsIdForTheInstallation) {
  const TemporaryFolder first;
  const TemporaryFolder second;
  const auto idIn = [](const TemporaryFolder& folder) {
    // The platform is gone when this returns, so an id that comes back the same must have been
    // kept in the folder.
    return Platform({.dataFolder = folder.Path()}).device.Id();
  };
  const std::string id = idIn(first);
  EXPECT_EQ(idIn(first), id);
  EXPECT_NE(idIn(second), id);
}

}  // namespace
}  // namespace kestrow
