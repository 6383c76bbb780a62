/*
 * Runs the engine on a host without a window and checks what a component in the game sees. The
 * host supplies the time step and says when to stop, the engine turns that into hook calls, and a
 * Recorder on a game object writes them down for the test to read after Run returns. Other tests
 * cover the host's options, the locales and save folder taken from environment variables, and the
 * writing of PNG files. Time and the quit request are process-wide, so the loop that runs the
 * engine several times resets them between cases.
 */
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SystemLanguage.h"
#include "platform/Time.h"
#include "platform/host/PngFile.h"
#include "platform/host/headless/HeadlessHost.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records every hook it sees, and can ask to quit after a number of updates.
class Recorder : public gf::Component {
 public:
  std::vector<std::string> calls;
  std::vector<float> dts;
  int quitAfterUpdates = -1;

  void Awake() override { calls.push_back("Awake"); }
  void Start() override { calls.push_back("Start"); }
  void Update(float dt) override {
    calls.push_back("Update");
    dts.push_back(dt);
    // Compared after the push, so a value of 7 quits during the seventh update. The default of -1
    // never equals a count, which leaves the recorder passive.
    if (static_cast<int>(dts.size()) == quitAfterUpdates) gf::app::Quit();
  }
  void LateUpdate(float) override { calls.push_back("LateUpdate"); }
  void OnApplicationQuit() override { calls.push_back("Quit"); }
  int Updates() const { return static_cast<int>(dts.size()); }
};

class HostTest : public FreshGameTest {
 protected:
  // The test gets a plain pointer and does not delete it; it reads the recorder after Run, when
  // the quit hook has been recorded too.
  static Recorder* MakeRecorder() {
    return gf::GameObject::Create("recorder")->AddComponent<Recorder>();
  }
};

TEST_F(HostTest, HeadlessRunsTheFramesItIsGivenThenQuits) {
  struct Case {
    const char* name;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    float dt;
    int expected;
  };
  // Time limits round up to whole frames: 0.25 s at 0.1 s a frame takes 3, since 2 frames cover
  // only 0.2 s. With both limits set the earlier one wins: 1 s at 0.25 s a frame ends after 4
  // frames, long before 100.
  const Case cases[] = {
      {"frames only", 5, std::nullopt, 1.0f / 60.0f, 5},
      {"one second at 1/60", std::nullopt, 1.0, 1.0f / 60.0f, 60},
      {"seconds not a whole number of frames", std::nullopt, 0.25, 0.1f, 3},
      {"seconds end first", 100, 1.0, 0.25f, 4},
      {"frames end first", 3, 10.0, 1.0f / 60.0f, 3},
      {"zero frames", 0, std::nullopt, 1.0f / 60.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The check of gf::time::Now() below expects this case's frames alone, so the clock must start
    // from zero. The recorder is made after the reset, so that it belongs to the new run.
    ResetProcessState();
    Recorder* recorder = MakeRecorder();
    gf::HeadlessHost host({.dt = c.dt, .frames = c.frames, .seconds = c.seconds});
    gf::Engine(host).Run();
    EXPECT_EQ(recorder->Updates(), c.expected);
    EXPECT_EQ(host.framesRun(), c.expected);
    for (float dt : recorder->dts) EXPECT_FLOAT_EQ(dt, c.dt);
    EXPECT_NEAR(gf::time::Now(), c.expected * static_cast<double>(c.dt), 1e-4);
    std::vector<bool> focus;
    // Polling again after the end must keep answering false and must not invent a focus change.
    EXPECT_FALSE(host.PollEvents(focus)) << "stays over once over";
    EXPECT_TRUE(focus.empty());
  }
}

TEST_F(HostTest, HeadlessWithoutLimitRunsUntilTheGameQuits) {
  Recorder* recorder = MakeRecorder();
  recorder->quitAfterUpdates = 7;
  // With no frame or time limit, the recorder's call to gf::app::Quit() is the only thing in this
  // test that ends the loop.
  gf::HeadlessHost host;
  gf::Engine(host).Run();
  EXPECT_EQ(recorder->Updates(), 7);
  EXPECT_EQ(recorder->calls.back(), "Quit");
}

TEST_F(HostTest, EngineCallsTheHooksInOrderAndQuitsOnce) {
  Recorder* recorder = MakeRecorder();
  gf::HeadlessHost host({.frames = 2});
  // The engine is a named object here so that Quit can be called again after Run has already quit.
  // The list below has a single "Quit", so the second call must not reach the component.
  gf::Engine engine(host);
  engine.Run();
  engine.Quit();
  const std::vector<std::string> expected = {"Awake",  "Start",      "Update", "LateUpdate",
                                             "Update", "LateUpdate", "Quit"};
  EXPECT_EQ(recorder->calls, expected);
}

TEST_F(HostTest, LongFramesAreClampedToAThirdOfASecond) {
  Recorder* recorder = MakeRecorder();
  // A step of 2 s is far above the limit, so both updates get kMaxFrameTime. The 0.25 s steps used
  // earlier lie below a third of a second and arrive unchanged.
  gf::HeadlessHost host({.dt = 2.0f, .frames = 2});
  gf::Engine(host).Run();
  ASSERT_EQ(recorder->Updates(), 2);
  for (float dt : recorder->dts) EXPECT_FLOAT_EQ(dt, gf::time::kMaxFrameTime);
}

TEST_F(HostTest, BadHeadlessOptionsFallBackWithAWarning) {
  // Opened before the host is built, so that warnings logged during construction are caught as
  // well.
  gf::log::ScopedCapture capture;
  // Each bad field falls back on its own: the step to 1/60, the size to 540 x 960, and the two
  // limits to no limit at all. That is why this host is not run.
  gf::HeadlessHost host({.dt = -1.0f, .frames = -3, .seconds = -2.0, .size = {0, -5}});
  EXPECT_FLOAT_EQ(host.FrameTime(), 1.0f / 60.0f);
  EXPECT_EQ(gf::app::ScreenSize(), glm::ivec2(540, 960));
  EXPECT_TRUE(capture.Contains("is not a size; using 540 x 960"));
  EXPECT_TRUE(capture.Contains("using 1/60"));
  EXPECT_TRUE(capture.Contains("without a frame limit"));
  EXPECT_TRUE(capture.Contains("without a time limit"));
}

TEST_F(HostTest, HeadlessSetsTheScreenSize) {
  gf::HeadlessHost host({.size = {300, 400}});
  EXPECT_EQ(gf::app::ScreenSize(), glm::ivec2(300, 400));
}

TEST_F(HostTest, ScreenshotWithoutGlSaysSoAndWritesNothing) {
  const auto file = std::filesystem::path(testing::TempDir()) / "gearfall_no_gl.png";
  // A file left by an earlier run would make the last check fail, so it is cleared first.
  std::filesystem::remove(file);
  gf::HeadlessHost host({.frames = 1});
  // One frame is run first, so the refusal is about the missing context and not about a game that
  // has not started.
  gf::Engine(host).Run();
  gf::log::ScopedCapture capture;
  EXPECT_FALSE(host.hasGl());
  EXPECT_FALSE(host.Screenshot(file));
  EXPECT_TRUE(capture.Contains("has no OpenGL context"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Sets environment variables for one scope and puts the old values back.
class ScopedEnvironment {
 public:
  // A null value unsets the variable for the scope. List each name once: a repeated name would
  // save the value set by its first entry, and the destructor, going in the same order, would
  // leave that one behind.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      // The old value is copied because setenv may invalidate the pointer from getenv. An unset
      // variable is kept as nullopt, distinct from one set to an empty string, so that it can be
      // unset again.
      saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
      if (value != nullptr) setenv(name, value, 1); else unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, old] : saved_) {
      if (old) setenv(name, old->c_str(), 1); else unsetenv(name);
    }
  }

 private:
  // The names are kept as pointers, not copies, so they must outlive this object; the string
  // literals used here do.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(HostTest, HeadlessReadsLocalesAndSaveFolderFromTheEnvironment) {
  struct Case {
    const char* name;
    const char* lcAll;
    const char* lang;
    const char* language;
    std::vector<std::string> locales;
  };
  // The encoding after "." and the modifier after "@" are dropped. LC_ALL hides LANG instead of
  // adding to it, so "C.UTF-8" there yields nothing even with LANG set to de_DE. LANGUAGE is split
  // at colons: "ja_JP:fr::de_DE" adds ja_JP and fr, skips the empty entry, and drops de_DE because
  // LANG already gave it.
  const Case cases[] = {
      {"LANG with encoding", nullptr, "de_DE.UTF-8", nullptr, {"de_DE"}},
      {"LC_ALL before LANG", "fr_FR@euro", "de_DE", nullptr, {"fr_FR"}},
      {"then LANGUAGE, no repeats", nullptr, "de_DE", "ja_JP:fr::de_DE", {"de_DE", "ja_JP", "fr"}},
      {"C names no language", "C.UTF-8", "de_DE", "POSIX", {}},
      {"nothing set", nullptr, nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // LC_MESSAGES is cleared in each case so that the value on the test machine cannot change the
    // result.
    ScopedEnvironment env{{"LC_ALL", c.lcAll}, {"LC_MESSAGES", nullptr}, {"LANG", c.lang},
                          {"LANGUAGE", c.language}};
    EXPECT_EQ(gf::EnvironmentLocales(), c.locales);
  }
  {
    // XDG_DATA_HOME wins when both are set. The inner scope puts the environment back before the
    // next guard, which tests the fallback to .local/share under HOME.
    ScopedEnvironment env{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}};
    EXPECT_EQ(gf::EnvironmentPrefPath(), std::filesystem::path("/data/Gearfall/Gearfall/"));
  }
  ScopedEnvironment env{{"XDG_DATA_HOME", nullptr}, {"HOME", "/home/p"}};
  EXPECT_EQ(gf::EnvironmentPrefPath(), std::filesystem::path("/home/p/.local/share/Gearfall/Gearfall/"));
}

TEST_F(HostTest, HeadlessOptionsGiveTheSaveFolderAndLocalesTheEngineHandsOn) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "gf_pref" / "a";
  // The parent is removed too, so finding the directory afterwards shows that the host created
  // both levels.
  std::filesystem::remove_all(folder.parent_path());
  gf::HeadlessHost host({.frames = 0, .prefPath = folder, .locales = {{"ja_JP", "en"}}});
  EXPECT_EQ(host.PrefPath(), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // Building the engine is enough to pass the locales on; Run is not called in this test.
  gf::Engine engine(host);
  EXPECT_EQ(gf::app::PreferredLocales(), (std::vector<std::string>{"ja_JP", "en"}));
  EXPECT_EQ(gf::SystemLanguage(), 22);
  gf::app::SetPreferredLocales({});
  EXPECT_EQ(gf::SystemLanguage(), -1);
  std::filesystem::remove_all(folder.parent_path());
}

TEST(PngFile, WritesPixelsThatReadBackTheSame) {
  const auto file = std::filesystem::path(testing::TempDir()) / "gearfall_png_test.png";
  // 2 x 2, top row red and green, bottom row blue and half-transparent white.
  const std::vector<unsigned char> rgba = {255, 0, 0, 255, 0, 255, 0, 255,
                                           0, 0, 255, 255, 255, 255, 255, 128};
  ASSERT_TRUE(gf::WritePng(file, rgba, {2, 2}));
  int w = 0, h = 0, channels = 0;
  unsigned char* read = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  // Two by two pixels of four bytes each make the 16 bytes compared.
  EXPECT_EQ(std::vector<unsigned char>(read, read + 16), rgba);
  stbi_image_free(read);
  std::filesystem::remove(file);
}

TEST(PngFile, RefusesBadInputWithAnError) {
  const std::vector<unsigned char> pixel = {1, 2, 3, 4};
  const auto tempFile = std::filesystem::path(testing::TempDir()) / "gearfall_bad_png.png";
  struct Case {
    const char* name;
    std::filesystem::path path;
    glm::ivec2 size;
    const char* message;
  };
  // The buffer holds one pixel, four bytes, so a 2 x 1 picture would need eight and must be
  // refused before anything is read past its end.
  const Case cases[] = {
      {"missing folder", "/nonexistent-gearfall-dir/shot.png", {1, 1}, "could not be created"},
      {"size larger than the pixels", tempFile, {2, 1}, "do not make a 2 x 1"},
      {"empty size", tempFile, {0, 0}, "0 x 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gf::log::ScopedCapture capture;
    EXPECT_FALSE(gf::WritePng(c.path, pixel, c.size));
    EXPECT_TRUE(capture.Contains(c.message));
    EXPECT_FALSE(std::filesystem::exists(c.path));
  }
}

}  // namespace
