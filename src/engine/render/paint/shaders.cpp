/*
 * Builds and keeps the GL programs that paint surfaces, the shadow map's depth and the sky. For
 * surfaces, a set of features becomes a block of preprocessor switches put before both shader
 * stages, so that one pair of sources yields a separate program for each combination asked for.
 * The vertex stage does the lighting and passes on a sunny and a shaded colour, with the fog and
 * shadow ramps in their spare components; the fragment stage mixes these. Programs are built on
 * first request and shared by later callers, so uniforms set on one stay set until replaced.
 */
#include "engine/render/paint/shaders.h"

#include <map>

#include <fmt/core.h>

#include "engine/render/gl/state.h"

namespace kestrow {
namespace {

// Each vertex works out its finished colour twice, in the sun and in shadow, and a pixel only picks between
// the two. Gamma is a power, so lighting an sRGB colour in linear space is multiplying it by the light's own
// gamma.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uToWorld, uToClip, uToShadow;
uniform mat3 uTurn;
uniform vec4 uColor, uUv;
uniform vec3 uGlow, uEye, uForward, uToSun, uSun, uSkyAmbient, uGroundAmbient;
uniform vec2 uFogRamp, uShadowRamp, uOutline;
uniform float uGreyscale, uRim, uShadowOffset;

out vec4 vSunny;
#if SHADOW || FOG
out vec4 vShaded;  // w: fog, not yet clamped, so that it is right across a large triangle
#endif
#if SHADOW
out vec4 vShadow;  // w: how far shadows have faded, likewise
#endif
#if TEXTURE
out vec2 vUv;
#endif

vec3 Gamma(vec3 light) { return pow(light, vec3(1.0 / 2.2)); }

void main() {
  vec3 position = (uToWorld * vec4(aPosition, 1)).xyz;
  vec3 normal = uTurn * aNormal;
  normal *= inversesqrt(dot(normal, normal) + 1e-20);
  float depth = dot(position - uEye, uForward);
  float edge = 1.0 - abs(dot(normal, uForward));

  vec4 color = aColor * uColor;
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), uGreyscale);
  vec3 sunny = color.rgb, shaded = color.rgb;
  if (MODE == 0) {
    float rim = uRim * edge * edge * edge * (1.0 - normal.y * normal.y);  // None on floors, which it would bleach.
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) + rim;
    shaded *= Gamma(ambient);
    sunny *= Gamma(ambient + uSun * smoothstep(-0.05, 0.8, dot(normal, uToSun)));
  } else if (MODE == 2) {
    color.a *= 0.3 + 0.7 * edge * edge;
  } else if (MODE == 3) {
    // The hull also steps back, so that it rims the whole shape rather than each of its parts.
    float width = uOutline.x + uOutline.y * depth;
    position += normal * width + (uOutline.y > 0.0 ? normalize(position - uEye) : uForward) * width * 4.0;
    sunny = uGlow;
    color.a = 1.0;
  }
  vec3 glow = MODE == 3 ? vec3(0) : uGlow;

  gl_Position = uToClip * vec4(position, 1);
  vSunny = vec4(min(sunny + glow, 1.0), color.a);
#if SHADOW || FOG
  vShaded = vec4(min(shaded + glow, 1.0), depth * uFogRamp.x + uFogRamp.y);
#endif
#if SHADOW
  vec3 inMap = (uToShadow * vec4(position + normal * uShadowOffset, 1)).xyz * 0.5 + 0.5;
  vShadow = vec4(inMap, depth * uShadowRamp.x + uShadowRamp.y);
#endif
#if TEXTURE
  vUv = aUv * uUv.xy + uUv.zw;
#endif
})";

// Pixels come out premultiplied: with uCover.x at 0 the alpha is 0 and the colour is simply added,
// which is why fog is scaled by the same cover and fades such light to black. With uCover.y at 1,
// alpha and coverage are both 1. In the software branch, a lit left pixel (1) beside a dark right
// one (0) has a slope of -1 and sides of -0.5 and 0.5, so both become 0.5. Once vShadow.w reaches
// 1 the map no longer darkens anything.
constexpr const char* kSurfaceFragment = R"(
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec2 uCover;  // x: how much it hides of what is behind, 0 for light that is added; y: 1 when solid
uniform float uGreyscale, uTexel;

in vec4 vSunny;
#if SHADOW || FOG
in vec4 vShaded;
#endif
#if SHADOW
in vec4 vShadow;
#endif
#if TEXTURE
in vec2 vUv;
#endif
out vec4 pixel;

#if SHADOW
float Tap(vec2 side) { return textureLod(uShadowMap, vShadow.xyz + vec3(side * uTexel, 0), 0.0); }

// The mean of four filtered taps. Software GL affords one, so there a square of four pixels shares them.
float Sunlight() {
#if SOFTWARE
  vec2 side = mod(floor(gl_FragCoord.xy), 2.0) - 0.5;
  float sun = Tap(side);
  sun -= dFdx(sun) * side.x;
  return sun - dFdy(sun) * side.y;
#else
  return 0.25 * (Tap(vec2(-0.5, -0.5)) + Tap(vec2(0.5, -0.5)) + Tap(vec2(-0.5, 0.5)) + Tap(vec2(0.5, 0.5)));
#endif
}
#endif

void main() {
  vec3 color = vSunny.rgb;
  float alpha = max(min(vSunny.a, 1.0), uCover.y);
  float coverage = 1.0;
#if SHADOW
  color = mix(vShaded.rgb, color, max(Sunlight(), min(vShadow.w, 1.0)));
#endif
#if TEXTURE
  vec4 texel = texture(uTexture, vUv);
  color *= mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), uGreyscale);
  coverage = max(texel.a, uCover.y);
#endif
#if FOG
  color = mix(color, uFogColor * coverage * uCover.x, clamp(vShaded.w, 0.0, 1.0));
#endif
  pixel = vec4(color, coverage * uCover.x) * alpha;
})";

// There is no model matrix: corners must already be in world space, as the shadow map bakes them.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;
void main() { gl_Position = uToClip * vec4(aPosition, 1); })";

// With z equal to w the sky lies exactly on the far plane, so a depth test against a buffer
// cleared to 1 must let equal depths pass.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 aPoint;
uniform vec3 uHeight;
out float vHeight;
void main() {
  vHeight = dot(vec3(aPoint, 1), uHeight);
  gl_Position = vec4(aPoint, 1, 1);
})";

// Squaring keeps the horizon's colour low: halfway up, only a quarter of it is left.
constexpr const char* kSkyFragment = R"(
uniform vec3 uTop, uHorizon;
in float vHeight;
out vec4 pixel;
void main() {
  float below = 1.0 - clamp(vHeight, 0.0, 1.0);
  pixel = vec4(mix(uTop, uHorizon, below * below), 1);
})";

}  // namespace

// The reference stays good as more programs are added, since a std::map never moves its nodes.
gl::Program& SurfaceProgram(ShaderFeatures features) {
  static std::map<ShaderFeatures, gl::Program> programs;
  if (const auto found = programs.find(features); found != programs.end()) return found->second;
  // The shaders compare MODE with plain numbers, so the order of ShaderMode matters: Outline must
  // stay 3. The flags print as 1 or 0, as #if needs.
  const std::string switches = fmt::format(
      "#define SHADOW {:d}\n#define TEXTURE {:d}\n#define FOG {:d}\n#define MODE {:d}\n#define SOFTWARE "
      "{:d}\n",
      features.shadow, features.texture, features.fog, static_cast<int>(features.mode), gl::IsSoftware());
  // Both stages need the same switches, or the outputs of one would not match the inputs of the
  // other.
  return programs.try_emplace(features, switches + kSurfaceVertex, switches + kSurfaceFragment).first->second;
}

// The fragment stage is empty because depth is written without it.
gl::Program& DepthProgram() {
  static gl::Program program(kDepthVertex, "void main() {}");
  return program;
}

gl::Program& SkyProgram() {
  static gl::Program program(kSkyVertex, kSkyFragment);
  return program;
}

}  // namespace kestrow
