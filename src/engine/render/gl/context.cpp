#include "engine/render/gl/context.h"

#include <exception>
#include <thread>

#include "engine/base/fatal_error.h"

namespace kestrow::gl {

bool LendWhile(Context& context, const std::function<void()>& work, const std::function<void()>& logic) {
  bool ran = false;
  std::exception_ptr failure;
  context.Release();
  // At the logic's own priority: the logic waits for it at the end, and on a busy machine a borrower set
  // below it came to hold up the first picture by some 0.4 s.
  std::thread borrower([&] {
    if (!context.MakeCurrent()) return;
    try {
      work();
      ran = true;
    } catch (...) {
      failure = std::current_exception();
    }
    context.Release();
  });
  // However the logic ends, the borrower is done and the context is back here before the call returns.
  struct TakeBack {
    Context& context;
    std::thread& borrower;
    ~TakeBack() noexcept(false) {
      borrower.join();
      if (!context.MakeCurrent() && std::uncaught_exceptions() == 0) {
        throw FatalError("the drawing context could not be made current again");
      }
    }
  };
  {
    const TakeBack takeBack{context, borrower};
    logic();
  }
  if (failure) std::rethrow_exception(failure);
  return ran;
}

}  // namespace kestrow::gl
