#pragma once

namespace kestrow::CopPatrol {

enum class SwiperDir { up, down, left, right };

}  // namespace kestrow::CopPatrol
