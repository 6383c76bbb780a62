// Screenshots through real OpenGL: Mesa's surfaceless EGL needs no display; the window test needs
// one (run under xvfb-run) and is skipped without.
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl_gl/SdlGlHost.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

namespace {

class HostGlTest : public FreshGameTest {
 protected:
  // The picture goes before the base class tears down. Removing a path that does not exist is no
  // error, so this also works after a skipped or failed test.
  void TearDown() override {
    std::filesystem::remove(file_);
    FreshGameTest::TearDown();
  }
  // The PNG's size, or {0, 0} when it does not decode.
  glm::ivec2 PngSize() const {
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA output whatever the file holds; the width and height are those of the
    // picture either way.
    unsigned char* pixels = stbi_load(file_.string().c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr) return {0, 0};
    stbi_image_free(pixels);
    return {w, h};
  }

  std::filesystem::path file_ = std::filesystem::path(testing::TempDir()) / "gearfall_gl_shot.png";
};

TEST_F(HostGlTest, HeadlessDrawsOffscreenAndWritesTheFrame) {
  gf::HeadlessHost host({.frames = 3, .wantGl = true, .size = {180, 320}});
  // Missing OpenGL fails this test, whereas the window test below skips when it has no display.
  ASSERT_TRUE(host.hasGl()) << "no offscreen OpenGL on this machine";
  {
    // The capture is closed before the engine runs, so it holds only the messages of the refused
    // screenshot.
    gf::log::ScopedCapture capture;
    EXPECT_FALSE(host.Screenshot(file_)) << "nothing drawn yet";
    EXPECT_TRUE(capture.Contains("no drawn frame"));
  }
  gf::Engine(host).Run();
  ASSERT_TRUE(host.Screenshot(file_));
  EXPECT_EQ(PngSize(), glm::ivec2(180, 320));
}

TEST_F(HostGlTest, WindowDrawsAtTheDrawableSizeAndWritesTheFrame) {
  auto host = gf::SdlGlHost::Create();
  if (!host) GTEST_SKIP() << "no display";
  std::vector<bool> focus;
  ASSERT_TRUE(host->PollEvents(focus));
  EXPECT_GE(host->FrameTime(), 0.0f);
  // No Engine is involved: the test polls, asks for the time and renders one frame by hand before
  // it takes the picture.
  host->Render();
  ASSERT_TRUE(host->Screenshot(file_));
  EXPECT_EQ(PngSize(), gf::app::ScreenSize());
}

}  // namespace
