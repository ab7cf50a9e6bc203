#include "engine/window/x11_presenter.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

TEST(X11Presenter, PutsTheTopRowFirstOpaqueWithRedInTheThirdByte) {
  const Pixel bottomThenTop[] = {
      {0x11, 0x22, 0x33, 0}, {0x44, 0x55, 0x66, 0x80}, {0x77, 0x88, 0x99, 0xff}, {0xaa, 0xbb, 0xcc, 0x40},
      {0, 0, 0, 0},          {0xff, 0xff, 0xff, 0xff}};
  std::uint32_t image[6] = {};
  ToWindowOrder(bottomThenTop, {3, 2}, image);
  const std::uint32_t expected[] = {0xffaabbcc, 0xff000000, 0xffffffff, 0xff112233, 0xff445566, 0xff778899};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(image[i], expected[i]) << i;
}

}  // namespace
}  // namespace kestrow
