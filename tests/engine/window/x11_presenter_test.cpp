#include "engine/window/x11_presenter.h"

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// Three rows, so that the middle one stays where it is.
TEST(X11Presenter, PutsTheTopRowFirstOpaqueWithRedInTheThirdByteOfAWord) {
  std::vector<Pixel> pixels = {{0x11, 0x22, 0x33, 0}, {0x44, 0x55, 0x66, 0x80}, {0x77, 0x88, 0x99, 0xff},
                               {1, 2, 3, 4},          {0xaa, 0xbb, 0xcc, 0x40}, {0, 0, 0, 0}};
  ToWindowOrder(pixels, {2, 3});
  const std::uint32_t expected[] = {0xffaabbcc, 0xff000000, 0xff778899, 0xff010203, 0xff112233, 0xff445566};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::bit_cast<std::uint32_t>(pixels[i]), expected[i]) << i;
}

}  // namespace
}  // namespace kestrow
