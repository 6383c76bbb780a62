// The OpenGL 3.3 core renderer. Sections: GL helpers · render targets (MSAA and resolve) ·
// mesh buffers · collecting the scene · 3D pass (background, instanced batches, world texts,
// transparent objects, world-space canvases) · screen pass (the screen-space canvases by
// layer, each followed by its interface-layer meshes and texts) · read-back.
#include "platform/FrameStats.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/GlApi.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/ImmediateDraw.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextShaper.h"
#include "platform/render/UiPass.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace gf {
namespace {

// ---- GL helpers -------------------------------------------------------------------------------

GLuint Compile(GLenum stage, const std::string& source) {
  // Returns 0 on failure after logging the driver's message, cut to fit the 2048-byte buffer; Link
  // relies on that 0 to skip linking.
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[2048] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log::Error("Shader did not compile: {0}", message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment, bool gles) {
  // Both stages are compiled before either result is tested, so one run logs the errors of both.
  GLuint vs = Compile(GL_VERTEX_SHADER, shaders::Versioned(vertex, gles));
  GLuint fs = Compile(GL_FRAGMENT_SHADER, shaders::Versioned(fragment, gles));
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char message[2048] = {};
      glGetProgramInfoLog(program, sizeof message, nullptr, message);
      log::Error("Shader program did not link: {0}", message);
      glDeleteProgram(program);
      program = 0;
    }
  }
  // Deleting here only flags a shader that is attached: GL frees it together with the program. The
  // name 0 of a stage that did not compile is ignored.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return program;
}

GLint Loc(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

// ---- per-frame records ------------------------------------------------------------------------

struct Instance {
  // This struct is the layout of the instance buffer. DrawBatch feeds the four matrix columns to
  // attributes 3 to 6 and the colour to attribute 7, so a change of fields must be matched there
  // and in the mesh vertex shader.
  glm::mat4 model;
  glm::vec4 color;
};

// A mesh renderer's or an immediate request's mesh and material, alive for the frame.
struct DrawItem {
  // The address of the owner's shared_ptr, not a copy: it avoids reference counting per item, but
  // the mesh and material must stay where they are until the frame is drawn.
  const std::shared_ptr<const Mesh>* mesh;
  const Material* material;
  Instance instance;
  // Distance of the object's origin along the view direction; DrawMeshes fills it in for
  // transparent items, and opaque ones keep 0.
  float depth;
};

// An interface-layer mesh or text and the matrix from its own space into its canvas's units.
struct CanvasDraw {
  const Canvas* canvas;
  // Left value-initialised, with null mesh and material, when this record is a text, so test the
  // text pointer before using it.
  DrawItem item;            // meshes
  const TextMesh* text;     // or a text
  glm::mat4 toCanvas;
};

// Init describes these fields to the text vertex array as attributes 0, 1 and 2; the two must
// change together.
struct TextVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};


// GL buffers of one mesh, cached by mesh id. The weak owner lets the mesh die while its buffers
// are cached; SweepMeshes then frees them.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::weak_ptr<const Mesh> owner;
};

// Uniform locations, looked up once when the programs are linked.
struct MeshUniforms {
  // Init fills this struct by position with a braced list, so the order of the fields here must
  // match the order of the names there.
  GLint mode, color, emission, metallic, smoothness, yRange;
  GLint viewProj, cameraPos, lightDir, lightColor, rimDir, rimColor, sky, ground;
};
struct TextUniforms {
  GLint matrix, outline, outlineWidth, atlas;
};
struct BackgroundUniforms {
  GLint top, bottom;
};

// A mesh's bounding sphere in its own space: centre and radius.
struct Bounds {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

// Takes the centre of the bounding box and then the farthest vertex from it. Vertices at (0,0,0)
// and (2,0,0) give centre (1,0,0) and radius 1. It need not be the smallest sphere, which costs
// culling precision but not correctness. A mesh without vertices gives radius 0 at the origin.
Bounds BoundsOf(const Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  glm::vec3 lo = mesh.vertices.front().position, hi = lo;
  for (const Vertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  Bounds b{0.5f * (lo + hi), 0.0f};
  for (const Vertex& v : mesh.vertices) b.radius = std::max(b.radius, glm::length(v.position - b.centre));
  return b;
}

// The six planes of a view-projection matrix's frustum, pointing inward (GL clip space).
struct Frustum {
  // In pairs: left and right, bottom and top, near and far.
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    // The planes are sums and differences of the matrix's rows, and glm indexes columns, hence the
    // transpose. A point is inside when −w ≤ x ≤ w, which splits into w + x ≥ 0 and w − x ≥ 0; y
    // and z go the same way.
    const glm::mat4 t = glm::transpose(m);
    for (int i = 0; i < 3; ++i) {
      planes[2 * i] = t[3] + t[i];
      planes[2 * i + 1] = t[3] - t[i];
    }
    // With unit normals the dot product in Sees is a distance in world units and can be compared
    // with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  }
  bool Sees(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes) {
      // Rejects a sphere only when it is wholly behind one plane: with radius 2, a centre 1.5
      // behind is kept and one 2.5 behind is dropped. A sphere just outside a corner may pass,
      // which costs a draw but loses nothing visible.
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    }
    return true;
  }
};

// World light: a warm key from the upper left, in front of the board, and a cool rim light
// from the upper right, behind the models, that picks out their edges.
const glm::vec3 kLightDir = glm::normalize(glm::vec3(-0.55f, 0.75f, -0.6f));
const glm::vec3 kLightColor(1.45f, 1.22f, 0.95f);
const glm::vec3 kRimDir = glm::normalize(glm::vec3(0.7f, 0.55f, 0.45f));
const glm::vec3 kRimColor(0.55f, 0.68f, 0.95f);
const glm::vec3 kSky(0.62f, 0.68f, 0.78f);
const glm::vec3 kGround(0.22f, 0.2f, 0.19f);
const glm::vec4 kWorldTextOutline(0.08f, 0.08f, 0.1f, 0.85f);
// Canvas units in front of and behind a canvas's plane that its meshes may use.
constexpr float kCanvasDepth = 2000.0f;

glm::mat4 LocalMatrix(const Transform& t) {
  // Read from the right: scale, then rotate, then translate, within the parent's space.
  return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(glm::mat4(1.0f), t.localScale());
}

// Renders each frame into its own framebuffer and copies that to whichever one the host had bound,
// so ReadLastFrame can read the picture later. Draw first walks the scene into the per-frame
// lists, then issues the passes from them. The GL context must be current for construction through
// destruction.
class GlRenderer final : public Renderer {
 public:
  bool Init();
  ~GlRenderer() override;
  void Draw(glm::ivec2 drawableSize) override;
  bool ReadLastFrame(std::vector<unsigned char>& rgba, glm::ivec2& size) override;

 private:
  void EnsureTargets(glm::ivec2 size);
  void DeleteTargets();
  const GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
  void SweepMeshes();
  void Collect(GameObject& object);
  void CollectImmediate();
  void AddDrawItem(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                   const Instance& instance);
  // False when the mesh at this placement lies wholly outside the camera's view.
  bool InView(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& model);
  void DrawBackground(const Camera& camera);
  void DrawMeshes(const glm::mat4& viewProj, const glm::vec3& eye, const glm::vec3& fwd,
                  std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent);
  bool CanvasPlacement(const GameObject& object, const Canvas*& canvas, glm::mat4& toCanvas);
  void CollectCanvasDraw(GameObject& object, const DrawItem* item, const TextMesh* text);
  void DrawCanvasObjects(const Canvas& canvas, glm::vec2 units);
  void DrawBatch(const DrawItem* items, size_t count, size_t firstInstance);
  void DrawWorldTexts(const Camera& camera);
  // The reference points into the cache, which a later call may empty, so use the result before
  // shaping another text.
  const ShapedText& Shape(const std::string& text, bool bold);
  void EmitText(const ShapedText& shaped, TextAlign align, const glm::vec4& color,
                const glm::mat4& emToSpace, std::vector<TextVertex>& out);
  void UploadAtlas();
  void DrawTextVertices(const std::vector<TextVertex>& vertices, int first, int count,
                        const glm::mat4& matrix, const glm::vec4& outline);

  bool gles_ = false;
  GLuint meshProgram_ = 0, backgroundProgram_ = 0, textProgram_ = 0;
  MeshUniforms meshUniforms_{};
  TextUniforms textUniforms_{};
  BackgroundUniforms backgroundUniforms_{};
  // The frame's camera view, for culling; empty when there is no camera.
  std::optional<Frustum> frustum_;
  // Bounding spheres by mesh id, computed at the first culling test. Like the uploaded buffers
  // they are not refreshed, so vertices changed later under the same id would go unnoticed.
  std::unordered_map<uint64_t, Bounds> bounds_;
  // The empty vertex array serves the background draw: a core profile refuses to draw with none
  // bound, even when no attribute is read.
  GLuint emptyVao_ = 0, instanceVbo_ = 0;
  GLuint textVao_ = 0, textVbo_ = 0;
  GLuint atlasTexture_ = 0;
  // The atlas version last sent to the texture; UploadAtlas does nothing while it matches.
  uint64_t atlasVersion_ = 0;
  int atlasTextureSize_ = 0;

  // Render targets: a multisampled one (when supported) resolved into a plain one.
  glm::ivec2 targetSize_{0, 0};
  int samples_ = 0;
  GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
  // The single-sampled target holds the finished frame; without multisampling it is also drawn
  // into directly.
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  bool drawn_ = false;
  // Whether the framebuffer shown into is complete, checked once per binding and size: the
  // check waits for the GPU under WebGL.
  GLint shownTarget_ = -1;
  glm::ivec2 shownSize_{0, 0};
  bool shownComplete_ = false;

  std::unordered_map<uint64_t, GpuMesh> meshes_;
  // Keyed by the text plus one byte for the weight; see Shape.
  std::unordered_map<std::string, ShapedText> shaped_;
  GlyphAtlas atlas_;
  UiPass ui_;
  int frame_ = 0;

  // Per-frame scratch, cleared and reused.
  std::vector<DrawItem> opaque_, transparent_;
  std::vector<Instance> instances_;
  std::vector<const TextMesh*> texts_;
  std::vector<TextVertex> textVertices_;
  std::vector<CanvasDraw> canvasDraws_;
  std::vector<DrawItem> canvasOpaque_, canvasTransparent_;
  // Drawable size of the current frame, kept for CanvasPlacement, which needs it to lay out
  // interface elements while collecting.
  glm::ivec2 size_{0, 0};
  // The element whose frame was computed last while collecting (many meshes share one).
  const GameObject* framedElement_ = nullptr;
  const Canvas* framedCanvas_ = nullptr;
  glm::mat4 framedToCanvas_{1.0f};
};

bool GlRenderer::Init() {
  gles_ = GlIsEs();
  meshProgram_ = Link(shaders::kMeshVertex, shaders::kMeshFragment, gles_);
  backgroundProgram_ = Link(shaders::kBackgroundVertex, shaders::kBackgroundFragment, gles_);
  textProgram_ = Link(shaders::kTextVertex, shaders::kTextFragment, gles_);
  const GLuint uiProgram = Link(UiPass::kVertex, UiPass::kFragment, gles_);
  // The individual failures are already logged by Compile and Link. CreateGl discards the renderer
  // when this returns false.
  if (!meshProgram_ || !backgroundProgram_ || !textProgram_ || !uiProgram) return false;
  ui_.Init(uiProgram);
  const GLuint p = meshProgram_;
  // Positional, in the field order of MeshUniforms. A name that the linker dropped gives −1, and
  // GL ignores setting that location.
  meshUniforms_ = {Loc(p, "uMode"),      Loc(p, "uColor"),     Loc(p, "uEmission"),   Loc(p, "uMetallic"),
                   Loc(p, "uSmoothness"), Loc(p, "uYRange"),    Loc(p, "uViewProj"),   Loc(p, "uCameraPos"),
                   Loc(p, "uLightDir"),   Loc(p, "uLightColor"), Loc(p, "uRimDir"),    Loc(p, "uRimColor"),
                   Loc(p, "uSky"),        Loc(p, "uGround")};
  textUniforms_ = {Loc(textProgram_, "uMatrix"), Loc(textProgram_, "uOutline"), Loc(textProgram_, "uOutlineWidth"),
                   Loc(textProgram_, "uAtlas")};
  backgroundUniforms_ = {Loc(backgroundProgram_, "uTop"), Loc(backgroundProgram_, "uBottom")};

  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceVbo_);

  glGenVertexArrays(1, &textVao_);
  glGenBuffers(1, &textVbo_);
  glBindVertexArray(textVao_);
  // The buffer must be bound before the pointers are set, because each glVertexAttribPointer call
  // records the current array buffer in the vertex array. Later glBufferData calls refill the same
  // buffer name, so this setup stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TextVertex), reinterpret_cast<void*>(offsetof(TextVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex), reinterpret_cast<void*>(offsetof(TextVertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(TextVertex), reinterpret_cast<void*>(offsetof(TextVertex, color)));

  glBindVertexArray(0);

  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // The texture has no mipmaps, and GL's default minifying filter needs them: without this line
  // the texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

// Also runs after a failed Init, when many names are still 0; GL ignores those.
GlRenderer::~GlRenderer() {
  DeleteTargets();
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  const GLuint vaos[] = {emptyVao_, textVao_};
  const GLuint buffers[] = {instanceVbo_, textVbo_};
  glDeleteVertexArrays(2, vaos);
  glDeleteBuffers(2, buffers);
  glDeleteTextures(1, &atlasTexture_);
  for (GLuint p : {meshProgram_, backgroundProgram_, textProgram_}) glDeleteProgram(p);
}

// ---- render targets ---------------------------------------------------------------------------

void GlRenderer::DeleteTargets() {
  // Works at any stage: names that are 0, such as the multisampled ones when that is unsupported,
  // are skipped by GL. Zeroing them afterwards makes EnsureTargets build anew.
  const GLuint fbos[] = {msFbo_, fbo_};
  const GLuint rbs[] = {msColor_, msDepth_, color_, depth_};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, rbs);
  msFbo_ = msColor_ = msDepth_ = fbo_ = color_ = depth_ = 0;
}

// Creates a framebuffer with colour and combined depth-stencil storage; a sample count of 0 means
// plain storage. The new framebuffer is left bound, which EnsureTargets uses for its completeness
// check.
GLuint MakeTarget(glm::ivec2 size, int samples, GLuint& color, GLuint& depth) {
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  return fbo;
}

void GlRenderer::EnsureTargets(glm::ivec2 size) {
  // The usual case: targets are rebuilt only when the size changes or none exist yet.
  if (size == targetSize_ && fbo_) return;
  DeleteTargets();
  targetSize_ = size;
  fbo_ = MakeTarget(size, 0, color_, depth_);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // At most 4 samples, fewer where the driver's limit is lower. A limit of 1 or 0 takes the branch
  // without multisampling.
  samples_ = std::min(4, int(maxSamples));
  if (samples_ > 1) {
    msFbo_ = MakeTarget(size, samples_, msColor_, msDepth_);
    // Tests the multisampled framebuffer, which MakeTarget has just left bound.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log::Warn("Multisampling is not available; drawing without it");
      glDeleteFramebuffers(1, &msFbo_);
      const GLuint rbs[] = {msColor_, msDepth_};
      glDeleteRenderbuffers(2, rbs);
      msFbo_ = msColor_ = msDepth_ = 0;
      // Draw reads this as the switch: 0 makes it render straight into the plain target and skip
      // the resolve.
      samples_ = 0;
    }
  } else {
    samples_ = 0;
  }
}

// ---- mesh buffers -----------------------------------------------------------------------------

const GpuMesh* GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
  // A single lookup both finds and inserts. The returned pointer survives growth of the map, since
  // unordered_map keeps its elements in place, and ends when SweepMeshes erases the entry.
  auto [it, added] = meshes_.try_emplace(mesh->id());
  GpuMesh& gpu = it->second;
  if (!added) return &gpu;
  gpu.owner = mesh;
  gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ibo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  // The index buffer binding is part of the vertex array's state, so it has to happen while that
  // array is bound; drawing later needs only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(), GL_STATIC_DRAW);
  // Attributes 3 to 7 carry the Instance and advance once per instance, not per vertex. Their
  // pointers are left unset here because DrawBatch sets them for each batch.
  for (GLuint i = 3; i <= 7; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
  glBindVertexArray(0);
  return &gpu;
}

// Frees the buffers and bounds of meshes that no longer exist. Draw calls it after the frame's
// last draw, when no batch still needs a GpuMesh pointer.
void GlRenderer::SweepMeshes() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      bounds_.erase(it->first);
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      // erase returns the next entry, so the iterator must not be advanced as well.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- collecting the scene ---------------------------------------------------------------------

void GlRenderer::Collect(GameObject& object) {
  // Returning here prunes the whole subtree, as children of an inactive object are inactive in the
  // hierarchy too.
  if (!object.activeInHierarchy()) return;
  // Tested per object and not inherited: a child on another layer is collected for the 3D pass
  // even below an interface object.
  const bool ui = object.layer() == UiLayer;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    Component* c = component.get();
    if (auto* r = dynamic_cast<MeshRenderer*>(c)) {
      if (!r->mesh() || !r->sharedMaterial()) continue;
      if (ui) {
        // The identity matrix is a placeholder; CollectCanvasDraw replaces it with the placement
        // on the canvas.
        const DrawItem item{&r->mesh(), r->sharedMaterial().get(), {glm::mat4(1.0f), r->color()}, 0.0f};
        CollectCanvasDraw(object, &item, nullptr);
        continue;
      }
      AddDrawItem(r->mesh(), *r->sharedMaterial(), {object.transform().localToWorld(), r->color()});
    } else if (auto* t = dynamic_cast<TextMesh*>(c)) {
      if (ui) {
        CollectCanvasDraw(object, nullptr, t);
        continue;
      }
      // World texts are not tested against the view, unlike the meshes, which AddDrawItem culls.
      texts_.push_back(t);
    }
  }
  for (Transform* child : object.transform().children()) Collect(child->gameObject());
}

// The nearest interface element at or above the object gives the canvas placement; the 3D
// local placements of the objects below it (a model's tilt, its turning wheel) apply on top.
bool GlRenderer::CanvasPlacement(const GameObject& object, const Canvas*& canvas, glm::mat4& toCanvas) {
  glm::mat4 below(1.0f);
  const GameObject* at = &object;
  while (at != nullptr && at->GetComponent<RectTransform>() == nullptr && at->GetComponent<Canvas>() == nullptr) {
    // Each parent is multiplied on the left as the walk climbs. For a wheel W in a model M under
    // an element E, the matrix grows from W to M·W, and the result is E's canvas matrix times M·W.
    below = LocalMatrix(at->transform()) * below;
    at = at->parent();
  }
  if (at == nullptr) return false;
  // Computing a frame is skipped for consecutive objects under the same element. Draw clears this
  // memory each frame, since layout and size may have changed.
  if (at != framedElement_) {
    const std::optional<UiFrame> frame = FrameOf(*at, size_);
    // Returns before the memory is written, so an element without a screen-space canvas cannot
    // leave a wrong frame behind for the next object.
    if (!frame || frame->canvas->renderMode() != CanvasRenderMode::ScreenSpace) return false;
    framedElement_ = at;
    framedCanvas_ = frame->canvas;
    framedToCanvas_ = frame->toCanvas;
  }
  canvas = framedCanvas_;
  toCanvas = framedToCanvas_ * below;
  return true;
}

// Interface-layer objects outside a screen-space canvas are not drawn at all.
void GlRenderer::CollectCanvasDraw(GameObject& object, const DrawItem* item, const TextMesh* text) {
  CanvasDraw draw{nullptr, item != nullptr ? *item : DrawItem{}, text, glm::mat4(1.0f)};
  if (!CanvasPlacement(object, draw.canvas, draw.toCanvas)) return;
  // Meshes are drawn from the instance matrix, texts from toCanvas, so both get the same
  // placement.
  draw.item.instance.model = draw.toCanvas;
  canvasDraws_.push_back(draw);
}

void GlRenderer::CollectImmediate() {
  // The loop must bind by reference: the DrawItem keeps the addresses of the request's mesh
  // pointer and material, and a per-iteration copy would be gone before drawing.
  for (const ImmediateDraw& d : ImmediateDraws()) AddDrawItem(d.mesh, *d.material, {d.matrix, d.color});
}

bool GlRenderer::InView(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& model) {
  // Without a camera there is no view to test against, and Draw then skips the 3D pass anyway.
  if (!frustum_) return true;
  auto [it, added] = bounds_.try_emplace(mesh->id());
  if (added) it->second = BoundsOf(*mesh);
  const Bounds& b = it->second;
  // The lengths of the matrix's first three columns are the scales along the mesh's axes. The
  // largest one is used so the sphere still covers a stretched mesh: scale (1, 3, 1) on radius 0.5
  // gives 1.5.
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return frustum_->Sees(glm::vec3(model * glm::vec4(b.centre, 1.0f)), b.radius * scale);
}

// Keeps the addresses of both arguments, so pass references that outlive the frame, not
// temporaries.
void GlRenderer::AddDrawItem(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                             const Instance& instance) {
  if (!InView(mesh, instance.model)) return;
  // The list is chosen by the material or by the instance's alpha, so an object fading out moves
  // from opaque to transparent as soon as its alpha falls below 0.999. DrawCanvasObjects repeats
  // this test and must agree with it.
  DrawItem item{&mesh, &material, instance, 0.0f};
  (material.transparent() || instance.color.a < 0.999f ? transparent_ : opaque_).push_back(item);
}

// ---- 3D pass ----------------------------------------------------------------------------------

void GlRenderer::DrawBackground(const Camera& camera) {
  // Turning the depth test off also stops depth writes, so the backdrop cannot hide the scene
  // drawn after it.
  glDisable(GL_DEPTH_TEST);
  glUseProgram(backgroundProgram_);
  glUniform4fv(backgroundUniforms_.top, 1, glm::value_ptr(camera.backgroundTop()));
  glUniform4fv(backgroundUniforms_.bottom, 1, glm::value_ptr(camera.backgroundBottom()));
  glBindVertexArray(emptyVao_);
  // One triangle without vertex data, which is why the empty vertex array is enough.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  frame_stats::CountDraw(1);
}

// Draws a run of items that share mesh and material, which is why the first one can speak for
// them. DrawMeshes must already have bound the mesh program and filled the instance buffer in the
// same order as the items.
void GlRenderer::DrawBatch(const DrawItem* items, size_t count, size_t firstInstance) {
  const Material& m = *items[0].material;
  const GpuMesh* gpu = Upload(*items[0].mesh);
  const MeshUniforms& u = meshUniforms_;
  const int mode = m.kind() == ShaderKind::Unlit ? 1 : m.kind() == ShaderKind::FillMask ? 2 : 0;
  glUniform1i(u.mode, mode);
  glUniform4fv(u.color, 1, glm::value_ptr(m.GetColor("_Color")));
  glUniform3fv(u.emission, 1, glm::value_ptr(glm::vec3(m.GetColor("_EmissionColor", glm::vec4(0.0f)))));
  glUniform1f(u.metallic, m.GetFloat("_Metallic", 0.7f));
  glUniform1f(u.smoothness, m.GetFloat("_Smoothness", 0.75f));
  glUniform1f(u.yRange, m.GetFloat("_YRange", 1e9f));
  glBindVertexArray(gpu->vao);
  // Must follow Upload, which on a mesh's first use leaves that mesh's own vertex buffer bound;
  // the pointers below would then read instances from it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // GL 3.3 and ES 3.0 have no draw call with a base instance, so the start is moved through the
  // attribute offsets. An Instance is 80 bytes: for first instance 3 the columns start at byte
  // 240, 256, 272 and 288, and the colour at 304.
  const auto base = static_cast<uintptr_t>(firstInstance * sizeof(Instance));
  for (GLuint col = 0; col < 4; ++col) {
    glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + col * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(base + offsetof(Instance, color)));
  glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
  // Counts triangles: 36 indices and 10 instances make 120.
  frame_stats::CountDraw(int64_t(gpu->indexCount / 3) * int64_t(count));
}

// Sorts both lists in place, uploads their instances together, then draws opaque batches before
// transparent ones. It serves the 3D scene and each canvas alike; the caller supplies the view and
// must have cleared the depth it should be tested against.
void GlRenderer::DrawMeshes(const glm::mat4& viewProj, const glm::vec3& eye, const glm::vec3& fwd,
                            std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent) {
  // The fourth matrix column is the object's position, so the order goes by origins, not by the
  // nearest surface.
  for (DrawItem& item : transparent) item.depth = glm::dot(glm::vec3(item.instance.model[3]) - eye, fwd);
  auto key = [](const DrawItem& d) {
    // Items with equal keys can share one draw. Sorting by it puts them side by side, which the
    // batch loops below depend on.
    return std::tuple(int(d.material->kind()), d.material->id(), (*d.mesh)->id());
  };
  std::sort(opaque.begin(), opaque.end(), [&](const DrawItem& a, const DrawItem& b) { return key(a) < key(b); });
  std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  // Filled only after both sorts, so that instance i belongs to item i. Transparent instances
  // follow the opaque ones: with 5 opaque items, transparent item 2 is instance 7.
  instances_.clear();
  for (const DrawItem& d : opaque) instances_.push_back(d.instance);
  for (const DrawItem& d : transparent) instances_.push_back(d.instance);
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Replaces the whole store, so calling this several times in a frame does not disturb draws
  // already issued from the earlier contents.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);

  const MeshUniforms& u = meshUniforms_;
  glUseProgram(meshProgram_);
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(u.cameraPos, 1, glm::value_ptr(eye));
  glUniform3fv(u.lightDir, 1, glm::value_ptr(kLightDir));
  glUniform3fv(u.lightColor, 1, glm::value_ptr(kLightColor));
  glUniform3fv(u.rimDir, 1, glm::value_ptr(kRimDir));
  glUniform3fv(u.rimColor, 1, glm::value_ptr(kRimColor));
  glUniform3fv(u.sky, 1, glm::value_ptr(kSky));
  glUniform3fv(u.ground, 1, glm::value_ptr(kGround));

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // Our world is left-handed, so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  // Extends j over the run of equal keys: keys A A B give one draw of two instances from 0 and one
  // of a single instance from 2.
  for (size_t i = 0; i < opaque.size();) {
    size_t j = i + 1;
    while (j < opaque.size() && key(opaque[j]) == key(opaque[i])) ++j;
    DrawBatch(&opaque[i], j - i, i);
    i = j;
  }
  glEnable(GL_BLEND);
  // Alpha is blended with its own factors so the target stays opaque: source alpha 0.5 over 1
  // gives 0.5 + 1·0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still hidden by opaque ones but write no depth, so they do not cut
  // out others blended after them.
  glDepthMask(GL_FALSE);
  // Back to front; neighbours of one mesh and material go in one draw, whose instances the GPU
  // blends in the same order.
  for (size_t i = 0; i < transparent.size();) {
    size_t j = i + 1;
    while (j < transparent.size() && key(transparent[j]) == key(transparent[i])) ++j;
    DrawBatch(&transparent[i], j - i, opaque.size() + i);
    i = j;
  }
  // Has to be restored, because glClear obeys the depth mask: the depth clears in Draw and
  // DrawCanvasObjects would otherwise do nothing.
  glDepthMask(GL_TRUE);
  // The background, which is drawn next frame before this state is set again, and the text quads
  // do not depend on winding this way.
  glDisable(GL_CULL_FACE);
}

const ShapedText& GlRenderer::Shape(const std::string& text, bool bold) {
  std::string key = text;
  // Separates the regular and bold shapings of the same text, which would otherwise share one
  // entry.
  key.push_back(bold ? '\1' : '\0');
  auto it = shaped_.find(key);
  if (it != shaped_.end()) return it->second;
  if (shaped_.size() > 2048) shaped_.clear();  // texts that change every frame (counters)
  return shaped_.emplace(std::move(key), ShapeText(text, bold)).first->second;
}

// Glyph quads of one line; emToSpace maps ems (x right, y up, origin at the anchor) into the
// pass's space.
void GlRenderer::EmitText(const ShapedText& shaped, TextAlign align, const glm::vec4& color,
                          const glm::mat4& emToSpace, std::vector<TextVertex>& out) {
  const float shift = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f * shaped.width : shaped.width;
  // The baseline sits half a capital's height below the anchor, which centres capitals on it
  // vertically: a cap height of 0.7 puts the baseline at −0.35.
  const glm::vec2 origin(-shift, -0.5f * shaped.capHeight);
  for (const ShapedGlyph& g : shaped.glyphs) {
    const AtlasGlyph* a = atlas_.Find(g.font, g.glyph);
    // Glyphs without a picture need no quad. Skipping them leaves the spacing intact, as each
    // glyph carries its own pen position.
    if (!a || a->size.x <= 0.0f) continue;
    // y points up in em space, so the bottom edge is the top minus the height, while the atlas's v
    // coordinate goes from uv0 at the top to uv1 at the bottom.
    const glm::vec2 tl = origin + g.pen + a->offset, br = tl + glm::vec2(a->size.x, -a->size.y);
    auto at = [&](float x, float y) { return glm::vec3(emToSpace * glm::vec4(x, y, 0.0f, 1.0f)); };
    const TextVertex v00{at(tl.x, tl.y), a->uv0, color}, v10{at(br.x, tl.y), {a->uv1.x, a->uv0.y}, color};
    const TextVertex v01{at(tl.x, br.y), {a->uv0.x, a->uv1.y}, color}, v11{at(br.x, br.y), a->uv1, color};
    out.insert(out.end(), {v00, v10, v11, v00, v11, v01});
  }
}

// Call it after the last EmitText of a pass and before drawing: looking up glyphs may add them to
// the atlas, and the texture would lack them.
void GlRenderer::UploadAtlas() {
  if (atlas_.version() == atlasVersion_) return;
  atlasVersion_ = atlas_.version();
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // The pixels are single bytes; GL's default of 4-byte row alignment would skew the picture for
  // widths that are not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A changed size needs new storage, which also covers the first upload, as the remembered size
  // starts at 0. Otherwise the pixels are replaced in place.
  if (atlasTextureSize_ != atlas_.size()) {
    atlasTextureSize_ = atlas_.size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasTextureSize_, atlasTextureSize_, 0, GL_RED, GL_UNSIGNED_BYTE, atlas_.pixels().data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlasTextureSize_, atlasTextureSize_, GL_RED, GL_UNSIGNED_BYTE, atlas_.pixels().data());
  }
}

// Uploads the whole vector and draws count vertices from first. Blending, depth state and an
// up-to-date atlas texture are the caller's business.
void GlRenderer::DrawTextVertices(const std::vector<TextVertex>& vertices, int first, int count,
                                  const glm::mat4& matrix, const glm::vec4& outline) {
  if (count <= 0) return;
  glUseProgram(textProgram_);
  glUniformMatrix4fv(textUniforms_.matrix, 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform4fv(textUniforms_.outline, 1, glm::value_ptr(outline));
  glUniform1f(textUniforms_.outlineWidth, 0.09f);
  glUniform1i(textUniforms_.atlas, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(TextVertex)), vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, first, count);
  frame_stats::CountDraw(count / 3);
}

void GlRenderer::DrawWorldTexts(const Camera& camera) {
  const glm::quat facing = camera.transform().rotation();
  // If the atlas is emptied while quads are being made, those made earlier hold texture
  // coordinates of glyphs that have moved or gone. The second round starts over with an empty
  // vertex list; there is no third.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = atlas_.generation();
    textVertices_.clear();
    for (const TextMesh* t : texts_) {
      if (t->text().empty()) continue;
      const Transform& tr = t->transform();
      // Ems become world units through scale times font size: scale 1.5 and font size 2 make an em
      // 3 units. A text that faces the camera takes the camera's rotation instead of its own but
      // keeps its place and scale.
      const glm::mat4 emToWorld = glm::translate(glm::mat4(1.0f), tr.position()) *
                                  glm::mat4_cast(t->faceCamera() ? facing : tr.rotation()) *
                                  glm::scale(glm::mat4(1.0f), tr.lossyScale() * t->fontSize());
      EmitText(Shape(t->text(), t->bold()), t->align(), t->color(), emToWorld, textVertices_);
    }
    if (generation == atlas_.generation()) break;  // else the atlas was emptied mid-way: again
  }
  UploadAtlas();
  // Meshes in front hide the text, but the text writes no depth, so the empty parts of its quads
  // cannot hide anything.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawTextVertices(textVertices_, 0, int(textVertices_.size()), camera.projectionMatrix() * camera.viewMatrix(), kWorldTextOutline);
  glDepthMask(GL_TRUE);
}

// ---- interface-layer objects ------------------------------------------------------------------

// Over the canvas just drawn: an orthographic view of canvas units, y up, z away from the viewer
// as in the world, with a depth range of its own.
void GlRenderer::DrawCanvasObjects(const Canvas& canvas, glm::vec2 units) {
  canvasOpaque_.clear();
  canvasTransparent_.clear();
  bool anyText = false;
  for (const CanvasDraw& d : canvasDraws_) {
    if (d.canvas != &canvas) continue;
    if (d.text != nullptr) {
      anyText = true;
      continue;
    }
    const bool clear = !d.item.material->transparent() && d.item.instance.color.a >= 0.999f;
    (clear ? canvasOpaque_ : canvasTransparent_).push_back(d.item);
  }
  // Leaves before the depth clear when this canvas has no objects of its own.
  if (canvasOpaque_.empty() && canvasTransparent_.empty() && !anyText) return;
  // From the right: shift z by 2000, flip it to GL's direction, then project a range of 4000.
  // Canvas z −2000, 0 and 2000 land at clip depths −1, 0 and 1, so smaller z is nearer to the
  // viewer.
  const glm::mat4 viewProj = glm::ortho(0.0f, units.x, 0.0f, units.y, 0.0f, 2.0f * kCanvasDepth) *
                             glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                             glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, kCanvasDepth));
  // Gives the canvas's objects a fresh depth range: they cover the scene and the canvases below
  // whatever their depth, and are tested only against each other.
  glClear(GL_DEPTH_BUFFER_BIT);
  // The eye is put in the middle of the canvas at the near end, looking along +z, so the sorting
  // depth of an object is its z plus 2000.
  DrawMeshes(viewProj, glm::vec3(0.5f * units, -kCanvasDepth), glm::vec3(0, 0, 1), canvasOpaque_, canvasTransparent_);
  if (!anyText) return;
  textVertices_.clear();
  for (const CanvasDraw& d : canvasDraws_) {
    if (d.canvas != &canvas || d.text == nullptr || d.text->text().empty()) continue;
    const TextMesh& t = *d.text;
    glm::mat4 emToCanvas = d.toCanvas * glm::scale(glm::mat4(1.0f), glm::vec3(t.fontSize()));
    if (t.faceCamera()) {
      // Facing the viewer of a canvas is lying in its plane.
      const glm::vec3 scale(glm::length(glm::vec3(d.toCanvas[0])), glm::length(glm::vec3(d.toCanvas[1])),
                            glm::length(glm::vec3(d.toCanvas[2])));
      // Keeps the position and the axis scales but drops the rotation, so a text on a tilted model
      // still reads flat.
      emToCanvas = glm::translate(glm::mat4(1.0f), glm::vec3(d.toCanvas[3])) *
                   glm::scale(glm::mat4(1.0f), scale * t.fontSize());
    }
    EmitText(Shape(t.text(), t.bold()), t.align(), t.color(), emToCanvas, textVertices_);
  }
  UploadAtlas();
  // Set here in full, because DrawMeshes returns without touching any state when the canvas has
  // only texts.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawTextVertices(textVertices_, 0, int(textVertices_.size()), viewProj, kWorldTextOutline);
  glDepthMask(GL_TRUE);
}

// ---- the frame --------------------------------------------------------------------------------

void GlRenderer::Draw(glm::ivec2 size) {
  // A window without area, as when minimised, has nothing to draw, and a height of 0 would divide
  // by zero in the camera's aspect.
  if (size.x <= 0 || size.y <= 0) return;
  GLint target = 0;
  // Remembered before EnsureTargets changes the binding. The host's framebuffer need not be 0, so
  // it is asked for rather than assumed.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  EnsureTargets(size);
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ ? msFbo_ : fbo_);
  glViewport(0, 0, size.x, size.y);
  glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  opaque_.clear();
  transparent_.clear();
  texts_.clear();
  canvasDraws_.clear();
  size_ = size;
  framedElement_ = nullptr;
  Camera* camera = Camera::Main();
  frustum_.reset();
  if (camera) {
    // Must come before the matrices, as the projection depends on the aspect: 720 × 1280 gives
    // 0.5625.
    camera->SetPixelSize(size);
    frustum_.emplace(camera->projectionMatrix() * camera->viewMatrix());
  }
  // The view planes are ready by now, as collecting already culls. Immediate requests are added to
  // the same lists and so batch with the scene's meshes.
  for (GameObject* root : Scene::Get().roots()) Collect(*root);
  CollectImmediate();

  if (camera) {
    DrawBackground(*camera);
    DrawMeshes(camera->projectionMatrix() * camera->viewMatrix(), camera->transform().position(), camera->forward(),
               opaque_, transparent_);
    DrawWorldTexts(*camera);
  }
  ui_.Build(size, atlas_);
  // Building the interface may add glyphs to the atlas, so the texture is refreshed before the
  // world-space canvases are drawn with it.
  UploadAtlas();
  if (camera) ui_.DrawWorld(*camera, atlasTexture_);
  // Geometry made against an atlas that has since changed under it is built again, followed by
  // another upload, before the screen canvases use it.
  if (ui_.Stale(atlas_)) {
    ui_.Build(size, atlas_);
    UploadAtlas();
  }
  ui_.DrawScreen(size, atlasTexture_, [this](const Canvas& canvas, glm::vec2 units) { DrawCanvasObjects(canvas, units); });

  if (samples_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // Resolves the samples into the plain target. GL requires equal rectangles for a multisampled
    // source, so no scaling is possible here.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
  // Offscreen hosts may have no window framebuffer to show it in.
  if (target != shownTarget_ || size != shownSize_) {
    shownTarget_ = target;
    shownSize_ = size;
    shownComplete_ = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  if (shownComplete_) {
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Restores both the read and the draw binding for the host.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  glBindVertexArray(0);
  drawn_ = true;
  // Looking for dead meshes every 300th frame keeps the cost of the walk negligible; buffers of a
  // destroyed mesh may live on until then.
  if (++frame_ % 300 == 0) SweepMeshes();
}

bool GlRenderer::ReadLastFrame(std::vector<unsigned char>& rgba, glm::ivec2& size) {
  // Before the first Draw there is no target to read.
  if (!drawn_) return false;
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  // Reads the renderer's own resolved target, not the window, whose contents are undefined after a
  // buffer swap.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  const size_t row = size_t(targetSize_.x) * 4;
  std::vector<unsigned char> bottomUp(row * size_t(targetSize_.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, targetSize_.x, targetSize_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
  rgba.resize(bottomUp.size());
  for (int y = 0; y < targetSize_.y; ++y) {
    // GL delivers the bottom row first and the caller gets the top row first: at height 1280,
    // output row 0 comes from row 1279.
    std::copy_n(bottomUp.data() + row * size_t(targetSize_.y - 1 - y), row, rgba.data() + row * size_t(y));
  }
  size = targetSize_;
  return true;
}

}  // namespace

// Needs a current GL context. Returns nullptr, with the reason logged, when the version is too low
// or a shader fails to build.
std::unique_ptr<Renderer> Renderer::CreateGl() {
  const int version = DesktopGlVersion();
  // Version 0 stands for OpenGL ES and passes. On the desktop 31, meaning 3.1, is refused and
  // reported as its two digits, while 33 is accepted.
  if (version != 0 && version < 33) {
    log::Error("OpenGL 3.3 is needed, the context offers {0}.{1}", version / 10, version % 10);
    return nullptr;
  }
  auto renderer = std::make_unique<GlRenderer>();
  if (!renderer->Init()) {
    log::Error("The renderer could not be set up");
    return nullptr;
  }
  return renderer;
}

}  // namespace gf
