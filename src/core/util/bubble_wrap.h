#pragma once

#include <functional>

namespace kestrow::BubbleWrap {

/// The barrier round start-up steps and calls into outside services: whatever `action` throws is logged and
/// reported to the crash service, and the caller goes on. Only a FatalError passes.
void Execute(const std::function<void()>& action);

}  // namespace kestrow::BubbleWrap
