#include "engine/render/gl/context.h"

#include <stdexcept>
#include <vector>

#include <EGL/egl.h>
#include <gmock/gmock.h>

#include "engine/render/offscreen_context.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

bool HasContext() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

TEST(LendingTheContext, ItIsBackWhenTheCallReturnsHoweverEitherSideEnds) {
  OffscreenContext context(1, 1);
  bool logicHadContext = true, workHadContext = false;
  EXPECT_TRUE(gl::LendWhile(
      context, [&] { workHadContext = HasContext(); }, [&] { logicHadContext = HasContext(); }));
  EXPECT_TRUE(workHadContext);
  EXPECT_FALSE(logicHadContext);
  EXPECT_TRUE(HasContext());

  bool logicRan = false;
  EXPECT_THROW(gl::LendWhile(
                   context, [] { throw std::runtime_error("work"); }, [&] { logicRan = true; }),
               std::runtime_error);
  EXPECT_TRUE(logicRan);
  EXPECT_TRUE(HasContext());

  EXPECT_THROW(gl::LendWhile(
                   context, [] {}, [] { throw std::logic_error("logic"); }),
               std::logic_error);
  EXPECT_TRUE(HasContext());
}

// Frames are drawn in turns into two, as in the window: until it is drawn again, a frame holds the one from
// two frames before, and a picture taken is of the frame just drawn, whichever of the two it went into.
TEST(FramesDrawnAsTheWindowDoes, GoInTurnsIntoTwoAndAPictureIsOfTheOneJustDrawn) {
  OffscreenContext context(2, 2);
  const std::vector<Color> colors{kRed, kGreen, kBlue, kRed, kGreen};
  for (std::size_t frame = 0; frame < colors.size(); ++frame) {
    context.Resize(2, 2);
    if (frame >= 2) {
      EXPECT_EQ(context.Capture().At(1, 1), ToPixel(colors[frame - 2])) << frame;
    }
    gl::ClearColor(colors[frame]);
    EXPECT_EQ(context.Capture().At(1, 1), ToPixel(colors[frame])) << frame;
    context.ShowAsTheWindowDoes();
  }
  context.Resize(3, 2);
  gl::ClearColor(kBlue);
  EXPECT_EQ(context.Capture().At(2, 1), ToPixel(kBlue));
}

}  // namespace
}  // namespace kestrow
