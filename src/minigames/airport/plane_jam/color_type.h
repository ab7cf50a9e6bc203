#pragma once

namespace kestrow::PlaneJam {

/// A man boards only a plane of his own.
enum class ColorType { None, Blue, Red, Yellow, Green, Pink, Purple, Orange, Black, White };

}  // namespace kestrow::PlaneJam
