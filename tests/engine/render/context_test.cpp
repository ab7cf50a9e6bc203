#include "engine/render/gl/context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <gmock/gmock.h>

#include "engine/render/offscreen_context.h"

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

}  // namespace
}  // namespace kestrow
