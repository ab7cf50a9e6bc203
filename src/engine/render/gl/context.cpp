#include "engine/render/gl/context.h"

#include <exception>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/fatal_error.h"

namespace kestrow::gl {
namespace {

/// Below the work that the logic begins on other threads for itself, which it may wait for: what the
/// borrower makes is needed only once the logic is done.
constexpr int kBorrowerNiceness = 10;

}  // namespace

bool LendWhile(Context& context, const std::function<void()>& work, const std::function<void()>& logic) {
  bool ran = false;
  std::exception_ptr failure;
  context.Release();
  std::thread borrower([&] {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBorrowerNiceness);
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
