/*
 * Turns the canvases' triangles into GL draws, in one pass for world space and one for screen
 * space. Build refreshes the meshes on the CPU; both passes then walk the same canvas slots, pick
 * theirs by render mode and hand them to DrawMesh, which uploads a slot only when the mesh version
 * has moved on. Sprite textures are made on first use and kept until the pass is destroyed. Init
 * has to come before drawing, and a GL context must be current for everything that touches GL, the
 * destructor included.
 */
#include "platform/render/UiPass.h"

#include "platform/FrameStats.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasMesh.h"
#include "platform/ui/Sprite.h"

#include <glm/gtc/matrix_transform.hpp>
#include <chrono>
#include <glm/gtc/type_ptr.hpp>

namespace gf {

const char* const UiPass::kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aOutline;
layout(location = 6) in float aMode;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec4 vOutline;
out float vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vOutline = aOutline;
  vMode = aMode;
  gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// Modes: 0 shape, 1 sprite, 2 + outline width: glyph (the atlas holds distance fields, 0.5 at
// the edge). Output is premultiplied.
const char* const UiPass::kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec4 vOutline;
in float vMode;
uniform sampler2D uAtlas;
uniform sampler2D uSprite;
out vec4 fragColor;
void main() {
  if (vMode >= 1.5) {
    float width = vMode - 2.0;
    float d = texture(uAtlas, vUv).r;
    float w = max(fwidth(d) * 0.7, 1e-4);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float edge = smoothstep(0.5 - width - w, 0.5 - width + w, d) * vOutline.a;
    float alpha = max(fill, edge);
    vec3 rgb = mix(vOutline.rgb, vColor.rgb, alpha > 0.0 ? fill / alpha : 0.0);
    float a = alpha * vColor.a;
    fragColor = vec4(rgb * a, a);
    return;
  }
  float r = vShape.z;
  vec2 q = abs(vLocal) - vShape.xy + r;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  float mask;
  if (vShape.w > 0.0) {
    mask = 1.0 - smoothstep(-vShape.w, vShape.w, d);
  } else {
    float aa = max(length(fwidth(vLocal)) * 0.5, 1e-4);
    mask = clamp(0.5 - d / aa, 0.0, 1.0);
  }
  vec4 texel = vMode >= 0.5 ? texture(uSprite, vUv) : vec4(1.0);
  float a = vColor.a * mask;
  fragColor = vec4(vColor.rgb * texel.rgb * a, texel.a * a);
}
)";

// The pass owns the program from here on and deletes it in the destructor.
void UiPass::Init(GLuint program) {
  program_ = program;
  matrixLocation_ = glGetUniformLocation(program_, "uMatrix");
  atlasLocation_ = glGetUniformLocation(program_, "uAtlas");
  spriteLocation_ = glGetUniformLocation(program_, "uSprite");
}

UiPass::~UiPass() {
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
  for (const Gpu& g : gpu_) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteVertexArrays(1, &g.vao);
  }
  glDeleteProgram(program_);
}

void UiPass::Build(glm::ivec2 screen, GlyphAtlas& atlas) {
  const auto start = std::chrono::steady_clock::now();
  const bool built = meshes_.Build(screen, atlas);
  // The time is reported on every call, with the result of the mesh build beside it.
  frame_stats::AddInterfaceSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), built);
}

bool UiPass::Stale(const GlyphAtlas& atlas) const { return meshes_.Stale(atlas); }

// Cached by sprite id, so pixels changed later under the same id would not reach the GPU. Binds on
// whichever texture unit is active when the texture is first made.
GLuint UiPass::Texture(const Sprite& sprite) {
  auto [it, added] = textures_.try_emplace(sprite.id());
  if (!added) return it->second;
  // Premultiplied, so filtering never bleeds the colour of transparent texels.
  std::vector<uint8_t> texels = sprite.pixels();
  for (size_t i = 0; i + 3 < texels.size(); i += 4) {
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100. The alpha byte
    // itself stays as it is.
    for (size_t k = 0; k < 3; ++k) texels[i + k] = uint8_t((unsigned(texels[i + k]) * texels[i + 3] + 127) / 255);
  }
  glGenTextures(1, &it->second);
  glBindTexture(GL_TEXTURE_2D, it->second);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite.size().x, sprite.size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  // The minifying filter below reads mipmaps; without them the texture would be incomplete. They
  // are averaged from premultiplied texels.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return it->second;
}

void UiPass::DrawMesh(size_t i, const glm::mat4& matrix, GLuint atlasTexture) {
  const UiMesh& mesh = meshes_.mesh(i);
  if (mesh.vertices().empty()) return;
  // Slots are filled up to i, so gpu_ stays parallel to meshes_ even when canvases before this one
  // were skipped or empty.
  while (gpu_.size() <= i) {
    Gpu g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    struct Attribute {
      GLint size;
      size_t offset;
    };
    // The position in this table is the shader location, so the order matters.
    const Attribute attributes[] = {{2, offsetof(UiVertex, position)}, {2, offsetof(UiVertex, uv)},
                                    {4, offsetof(UiVertex, color)},    {2, offsetof(UiVertex, local)},
                                    {4, offsetof(UiVertex, shape)},    {4, offsetof(UiVertex, outline)},
                                    {1, offsetof(UiVertex, mode)}};
    for (GLuint a = 0; a < 7; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, attributes[a].size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                            reinterpret_cast<void*>(attributes[a].offset));
    }
    gpu_.push_back(g);
  }
  Gpu& gpu = gpu_[i];
  glUseProgram(program_);
  glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform1i(atlasLocation_, 0);
  glUniform1i(spriteLocation_, 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture);
  glBindVertexArray(gpu.vao);
  if (gpu.version != meshes_.version()) {  // built again since this slot was uploaded
    gpu.version = meshes_.version();
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    // The vertex array already remembers the buffer for its attributes; the binding above serves
    // only this upload.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices().size() * sizeof(UiVertex)), mesh.vertices().data(),
                 GL_DYNAMIC_DRAW);
  }
  glEnable(GL_BLEND);
  // The shader has already multiplied colour by alpha, so the source factor is one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const UiBatch& batch : mesh.batches()) {
    if (batch.count == 0) continue;
    // Unit 1 has to be active before Texture runs, since a first upload binds there and would
    // otherwise replace the atlas on unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, batch.sprite ? Texture(*batch.sprite) : 0);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    frame_stats::CountDraw(batch.count / 3);
  }
  glActiveTexture(GL_TEXTURE0);
}

void UiPass::DrawWorld(const Camera& camera, GLuint atlasTexture) {
  glEnable(GL_DEPTH_TEST);
  // Canvases are hidden by the scene in front of them but leave no depth, so their transparent
  // parts do not block what is drawn later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const glm::mat4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const Canvas& c = meshes_.canvas(i);
    if (c.renderMode() != CanvasRenderMode::WorldSpace) continue;
    DrawMesh(i, viewProj * c.CanvasToWorld(&camera), atlasTexture);
  }
  // Depth clears obey the mask too, so leaving it off would keep the next clear from working.
  glDepthMask(GL_TRUE);
}

void UiPass::DrawScreen(glm::ivec2 screen, GLuint atlasTexture,
                        const std::function<void(const Canvas&, glm::vec2 units)>& afterCanvas) {
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const Canvas& c = meshes_.canvas(i);
    if (c.renderMode() != CanvasRenderMode::ScreenSpace) continue;
    // A 1920 by 1080 screen at a scale factor of 1.5 is 1280 by 720 canvas units.
    const glm::vec2 units = glm::vec2(screen) / c.ScaleFactor(screen);
    // Set again for each canvas, because afterCanvas may have changed the state.
    glDisable(GL_DEPTH_TEST);
    // The origin is the bottom left corner, with y up.
    DrawMesh(i, glm::ortho(0.0f, units.x, 0.0f, units.y, -1.0f, 1.0f), atlasTexture);
    if (afterCanvas) afterCanvas(c, units);
  }
}

}  // namespace gf
