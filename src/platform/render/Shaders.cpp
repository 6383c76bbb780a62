/*
 * Holds the GLSL bodies for meshes, the background and text, and puts the version line in front of
 * a body. The bodies carry none themselves, so each goes through Versioned before it is compiled.
 * The two stages of a pair meet by the names of their varyings, and vertex data meets the first
 * stage by layout location, so both sides change together. Lit mesh colours are worked out in
 * linear light and tone-mapped in the shader; the other paths write theirs without that
 * conversion.
 */
#include "platform/render/Shaders.h"

namespace gf::shaders {

std::string Versioned(const char* body, bool gles) {
  // GLSL accepts only comments and white space before the version directive. GLSL ES has no
  // default float precision in fragment shaders, so they would not compile there without the
  // second line.
  return std::string(gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n") + body;
}

// Per instance: the model matrix (locations 3–6) and a colour tint (7).
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vHeight;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(iModel))) * aNormal;
  vColor = iColor;
  // Height above the object's origin in its own units, for the fill mask.
  vHeight = (world.y - iModel[3].y) / max(length(iModel[1].xyz), 1e-6);
  gl_Position = uViewProj * world;
}
)";

// uMode: 0 lit, 1 unlit, 2 lit and cut above uYRange. Colours arrive in sRGB.
// Lit: a warm key light with its highlight, a cool rim light from behind that outlines edges
// and bevels, and a soft studio (sky above, ground below) in reflections.
const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vHeight;
uniform int uMode;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uMetallic;
uniform float uSmoothness;
uniform float uYRange;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uRimDir;
uniform vec3 uRimColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 fragColor;

vec3 ToLinear(vec3 c) { return pow(c, vec3(2.2)); }
vec3 ToDisplay(vec3 c) {
  c = (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);
  return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2));
}

void main() {
  if (uMode == 2 && vHeight > uYRange) discard;
  vec4 base = uColor * vColor;
  if (uMode == 1) {
    fragColor = vec4(base.rgb + uEmission, base.a);
    return;
  }
  vec3 albedo = ToLinear(base.rgb);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCameraPos - vWorld);
  vec3 l = uLightDir;
  vec3 h = normalize(l + v);
  float nl = max(dot(n, l), 0.0);
  float nv = max(dot(n, v), 1e-3);
  vec3 f0 = mix(vec3(0.04), albedo, uMetallic);
  vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - nv, 5.0) * (0.3 + 0.7 * uSmoothness);
  float power = exp2(1.0 + 10.0 * uSmoothness);
  float specular = (power + 8.0) / 25.0 * pow(max(dot(n, h), 0.0), power) * nl;
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  vec3 r = reflect(-v, n);
  vec3 env = mix(uGround, uSky, smoothstep(-0.1, 0.5, r.y + 0.6 * r.x + 0.15))
           + uLightColor * 0.6 * pow(max(dot(r, l), 0.0), 4.0 + 20.0 * uSmoothness);
  // The rim light grazes what turns away from the viewer toward it: edges, bevels, spheres.
  float rimFacing = max(dot(n, uRimDir), 0.0);
  float rimEdge = pow(1.0 - nv, 2.0);
  float rimPower = exp2(2.0 + 6.0 * uSmoothness);
  vec3 rimSpecular = uRimColor * pow(max(dot(n, normalize(uRimDir + v)), 0.0), rimPower) * rimFacing;
  vec3 diffuse = albedo * (1.0 - 0.75 * uMetallic) * (ambient + uLightColor * nl);
  vec3 color = diffuse + fresnel * (env * mix(0.2, 1.0, uMetallic) + uLightColor * specular)
             + uRimColor * rimFacing * rimEdge * mix(albedo, vec3(1.0), 0.5) + rimSpecular * f0;
  color += ToLinear(uEmission);
  fragColor = vec4(ToDisplay(color), base.a);
}
)";

// One triangle covering the screen, no vertex buffer.
const char* const kBackgroundVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vUv is (0, 0) at the bottom left of the screen and (1, 1) at the top right. The glow sits near
// the top left and is gone at a distance of 0.9. A corner lies 0.71 from the middle, where the
// darkening comes to about 2.5 percent.
const char* const kBackgroundFragment = R"(
in vec2 vUv;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  vec3 c = mix(uBottom.rgb, uTop.rgb, smoothstep(0.0, 1.0, vUv.y));
  // A faint warm glow where the light comes from, a faint darkening at the corners.
  c += vec3(0.06, 0.05, 0.03) * (1.0 - smoothstep(0.0, 0.9, distance(vUv, vec2(0.15, 0.95))));
  c *= 1.0 - 0.12 * smoothstep(0.5, 1.2, distance(vUv, vec2(0.5)));
  fragColor = vec4(c, 1.0);
}
)";

// This pair outputs straight alpha, so blending has to scale the colour by source alpha.
// uOutlineWidth is in distance-field values: 0.1 moves the outer edge of the outline from 0.5 to
// 0.4.
const char* const kTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The atlas holds distance fields: 0.5 is the glyph's edge.
const char* const kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform vec4 uOutline;
uniform float uOutlineWidth;
out vec4 fragColor;
void main() {
  float d = texture(uAtlas, vUv).r;
  float w = max(fwidth(d) * 0.7, 1e-4);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  float edge = smoothstep(0.5 - uOutlineWidth - w, 0.5 - uOutlineWidth + w, d) * uOutline.a;
  float alpha = max(fill, edge);
  vec3 c = mix(uOutline.rgb, vColor.rgb, alpha > 0.0 ? fill / alpha : 0.0);
  fragColor = vec4(c, alpha * vColor.a);
  if (fragColor.a < 0.004) discard;
}
)";

}  // namespace gf::shaders
