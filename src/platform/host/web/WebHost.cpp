#include "platform/host/web/WebHost.h"

#include "platform/Application.h"
#include "platform/FrameStats.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/TargetResolvers.h"
#include "platform/host/PngFile.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace gf {
namespace {

const char* const kCanvas = "#canvas";

// navigator.languages, comma-separated ("ja-JP,en-US"), cut to fit size bytes.
EM_JS(void, WebLanguages, (char* out, int size), {
  var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
  stringToUTF8(list.join(","), out, size);
});

// The canvas's place in the page, in CSS pixels, for mouse positions given against the window.
EM_JS(void, WebCanvasOrigin, (double* x, double* y), {
  var r = Module.canvas ? Module.canvas.getBoundingClientRect() : {left: 0, top: 0};
  HEAPF64[x >> 3] = r.left;
  HEAPF64[y >> 3] = r.top;
});

// Writes the save folder back to IndexedDB when a file in it changed since the last write
// (WebHost.pre.js).
EM_JS(void, WebSyncSaveIfChanged, (), {
  if (Module.gearfallSyncSave) Module.gearfallSyncSave(false);
});
EM_JS(void, WebSyncSaveNow, (), {
  if (Module.gearfallSyncSave) Module.gearfallSyncSave(true);
});

WebHost* Self(void* data) { return static_cast<WebHost*>(data); }

glm::vec2 MouseAt(const WebHost& host, const EmscriptenMouseEvent& e) {
  double left = 0, top = 0;
  WebCanvasOrigin(&left, &top);
  return glm::vec2(float(e.clientX - left), float(e.clientY - top)) * host.PixelRatio();
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  WebHost& host = *Self(data);
  WebHost::Event event{WebHost::EventKind::Move};
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) {
    if (e->button != 0) return EM_FALSE;
    event.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebHost::EventKind::Down : WebHost::EventKind::Up;
  }
  event.at = MouseAt(host, *e);
  host.Queue(event);
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // no text selection while dragging
}

// Touches are taken as they are and kept from the page (no scrolling, zooming or emulated
// mouse events); the input layer lets the first finger down own the pointer.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  WebHost& host = *Self(data);
  WebHost::EventKind kind = WebHost::EventKind::Move;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) kind = WebHost::EventKind::Down;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) kind = WebHost::EventKind::Up;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    host.Queue({kind, true, t.identifier,
                glm::vec2(float(t.targetX), float(t.targetY)) * host.PixelRatio()});
  }
  return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
  Self(data)->SizeMayHaveChanged();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  WebHost& host = *Self(data);
  if (!e->hidden) {
    host.Queue({WebHost::EventKind::Focus, false, 0, {}, true});
    return EM_FALSE;
  }
  host.RunHiddenFrame("The page is hidden: the game saves");
  WebSyncSaveNow();
  return EM_FALSE;
}

// What the frames have cost so far, for measuring: milliseconds running them (not the time
// between them), of that in Render, and the simulated seconds the physics stepped through.
struct FrameCosts {
  int frames = 0;
  double ms = 0, renderMs = 0, physicsSeconds = 0;
};
FrameCosts costs;

}  // namespace

extern "C" {

// The frames so far: "FRAMES MS RENDER_MS PHYSICS_SECONDS", totals since the page started.
EMSCRIPTEN_KEEPALIVE const char* gearfall_frame_costs() {
  static char answer[96];
  std::snprintf(answer, sizeof answer, "%d %.3f %.3f %.3f", costs.frames, costs.ms, costs.renderMs,
                costs.physicsSeconds);
  return answer;
}
EMSCRIPTEN_KEEPALIVE int gearfall_frames() { return costs.frames; }

// Writes the summary of the frames recorded since the page started with ?stats (FrameStats) to
// path in the page's file system; 1 when written.
EMSCRIPTEN_KEEPALIVE int gearfall_write_stats(const char* path) { return frame_stats::Write(path) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int gearfall_physics_bodies() { return int(PhysicsWorld::Get().bodyCount()); }

// The page is being closed or left (pagehide, beforeunload; WebHost.pre.js): the game saves
// now, and the page keeps a copy of the save folder before this event is over.
EMSCRIPTEN_KEEPALIVE void gearfall_page_closing() { WebHost::PageClosing(); }

// Where a script target ("ui", "Win_MainWindow/Root/btnBuy"; "cell", "1 1") is on the
// screen, as "X Y" in drawable pixels; "" when it is not there. For driving the page with real
// pointer events.
EMSCRIPTEN_KEEPALIVE const char* gearfall_target(const char* kind, const char* words) {
  static std::string answer;
  std::vector<std::string> args;
  std::istringstream list(words);
  for (std::string word; list >> word;) args.push_back(word);
  const std::optional<glm::vec2> at = script::ResolveTarget(kind, args);
  answer = at ? std::to_string(at->x) + " " + std::to_string(at->y) : std::string();
  return answer.c_str();
}

}  // extern "C"

std::unique_ptr<WebHost> WebHost::Create(std::optional<float> fixedFrameTime, bool draw) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_FALSE;  // the renderer draws into its own multisampled target
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    log::Error("This browser offers no WebGL 2; the game cannot draw");
    return nullptr;
  }
  auto renderer = draw ? Renderer::CreateGl() : Renderer::CreateNull();
  if (!renderer) {
    log::Error("Cannot draw in the page: the WebGL 2 renderer did not start");
    return nullptr;
  }
  return std::unique_ptr<WebHost>(new WebHost(std::move(renderer), fixedFrameTime, draw));
}

WebHost* WebHost::current_ = nullptr;

void WebHost::StopFrames() {
  if (current_) current_->stopped_ = true;
}

void WebHost::ResumeFrames() {
  if (current_) current_->stopped_ = false;
}

void WebHost::PageClosing() {
  if (current_) current_->RunHiddenFrame("The page is closing: the game saves");
}

WebHost::WebHost(std::unique_ptr<Renderer> renderer, std::optional<float> fixedFrameTime,
                 bool waitForAnimationFrames)
    : renderer_(std::move(renderer)),
      fixedFrameTime_(fixedFrameTime),
      waitForAnimationFrames_(waitForAnimationFrames) {
  current_ = this;
  // The page's data holds the assets and the pictures made at build time.
  resources::SetRoot("/assets");
  SpriteLibrary::Get().SetGeneratedRoot("/generated");
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
  // Up and move on the window, so a drag that leaves the canvas still ends.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnResize);
  size_ = DrawableSize();
  app::SetScreenSize(size_);
  lastFrame_ = emscripten_get_now();
}

WebHost::~WebHost() {
  if (current_ == this) current_ = nullptr;
}

float WebHost::PixelRatio() const { return float(emscripten_get_device_pixel_ratio()); }

// The canvas's CSS size times the pixel ratio; the canvas's own pixel size follows it.
glm::ivec2 WebHost::DrawableSize() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const glm::ivec2 size = glm::max(glm::ivec2(int(cssWidth * ratio + 0.5), int(cssHeight * ratio + 0.5)), 1);
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  if (width != size.x || height != size.y) emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
  return size;
}

bool WebHost::PollEvents(std::vector<bool>& focusChanges) {
  input::BeginFrame();
  for (const Event& e : events_) {
    const input::Contact contact{e.touch ? input::PointerSource::Touch : input::PointerSource::Mouse, e.finger};
    switch (e.kind) {
      case EventKind::Down: input::PointerDown(contact, e.at); break;
      case EventKind::Move: input::PointerMove(contact, e.at); break;
      case EventKind::Up: input::PointerUp(contact, e.at); break;
      case EventKind::Focus:
        if (e.focus != focused_) focusChanges.push_back(e.focus);
        focused_ = e.focus;
        break;
    }
  }
  events_.clear();
  // Reading the canvas's CSS size makes the browser lay the page out, which costs more than
  // the rest of the event handling: it is read after a resize, and once a second in case the
  // pixel ratio changed without one, every kSizeCheckFrames frames.
  if (sizeStale_ || ++framesSinceSize_ >= kSizeCheckFrames) {
    sizeStale_ = false;
    framesSinceSize_ = 0;
    size_ = DrawableSize();
  }
  app::SetScreenSize(size_);
  return true;
}

float WebHost::FrameTime() {
  const double now = emscripten_get_now();
  const double seconds = (now - lastFrame_) / 1000.0;
  lastFrame_ = now;
  return fixedFrameTime_.value_or(float(seconds));
}

void WebHost::Render() {
  const double started = emscripten_get_now();
  renderer_->Draw(size_);
  costs.renderMs += emscripten_get_now() - started;
}

bool WebHost::Screenshot(const std::filesystem::path& file) { return WriteLastFrame(*renderer_, file); }

std::vector<std::string> WebHost::PreferredLocales() {
  char text[512];
  WebLanguages(text, sizeof text);
  std::vector<std::string> result;
  std::istringstream list(text);
  for (std::string locale; std::getline(list, locale, ',');) {
    if (!locale.empty()) result.push_back(locale);
  }
  return result;
}

void WebHost::RunFrames(const std::function<bool()>& frame) {
  frame_ = frame;
  EM_ASM(Module.gearfallRunning = true;);
  if (waitForAnimationFrames_) {
    // 0 frames a second: one frame per animation frame; true: main returns to the browser here.
    emscripten_set_main_loop_arg(StepFrameThunk, this, 0, EM_TRUE);
    return;
  }
  // The loop's timing can only be set once it exists, so main leaves for the browser after.
  emscripten_set_main_loop_arg(StepFrameThunk, this, 0, EM_FALSE);
  emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  emscripten_exit_with_live_runtime();
}

void WebHost::StepFrameThunk(void* host) { Self(host)->StepFrame(); }

void WebHost::StepFrame() {
  if (!frame_ || stopped_) return;
  const double started = emscripten_get_now();
  const bool goOn = frame_();
  ++costs.frames;
  costs.ms += emscripten_get_now() - started;
  // A frame steps the physics through its time, up to the steps one frame may take.
  costs.physicsSeconds += std::min(double(time::DeltaTime()),
                                   double(PhysicsWorld::kFixedStep) * PhysicsWorld::kMaxStepsPerFrame);
  if (!goOn) {
    // The game quit (its quit hooks have saved): stop the frames and keep the save.
    frame_ = nullptr;
    emscripten_cancel_main_loop();
    WebSyncSaveNow();
    log::Info("The game has quit; reload the page to play again");
    return;
  }
  WebSyncSaveIfChanged();
}

// A hidden page gets no animation frames, so its focus loss is played out at once.
void WebHost::RunHiddenFrame(const char* why) {
  log::Info("{0}", why);
  Queue({EventKind::Focus, false, 0, {}, false});
  StepFrame();
}

}  // namespace gf
