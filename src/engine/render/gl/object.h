#pragma once

namespace kestrow::gl {

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns one GL name, made when first asked for. It may outlive its context, and then starts afresh in the
/// next.
class Object {
 public:
  explicit Object(Kind kind) : kind_(kind) {}
  ~Object() { Reset(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False until `Name` is called in the present context: the sign that the contents must be supplied.
  bool Exists() const;
  unsigned Name();
  void Reset();

 private:
  Kind kind_;
  unsigned name_ = 0;
  int context_ = 0;
};

/// Whoever owns the GL context calls this as it closes, so that no Object touches a name that is gone.
void ForgetObjects();

}  // namespace kestrow::gl
