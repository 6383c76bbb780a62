/*
 * Drives the game's pointer from a text script and checks every stage of the way. Parse turns
 * lines into commands sorted by time, Step performs those that are due on the current frame, and
 * named targets are looked up through resolvers registered by kind. Most tests step a script by
 * hand through Trace, which notes the frames where the pointer changed; the last one lets the
 * engine's frame loop play it. Script, input and time meet in process-wide state, so frame numbers
 * are right only after a reset.
 */
#include "platform/Application.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TargetResolvers.h"
#include "platform/Time.h"
#include "platform/host/headless/HeadlessHost.h"
#include "support/FreshGameTest.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// At 60 frames a second a time in seconds times 60 gives its frame, so 0.5 s falls on frame 30 in
// the expected traces.
constexpr float kDt = 1.0f / 60.0f;

using ScriptTest = FreshGameTest;

// A script that does not parse fails the test, and an empty script is returned in its place, so
// the caller never dereferences an empty optional.
gf::InputScript Parsed(std::string_view text) {
  std::string error;
  std::optional<gf::InputScript> script = gf::InputScript::Parse(text, "s.txt", error);
  EXPECT_TRUE(script) << error;
  return script ? std::move(*script) : *gf::InputScript::Parse("", "s.txt", error);
}

// One line for each frame on which the pointer was pressed, released or moved:
// "FRAME PRH X,Y" with '-' for what did not happen.
std::vector<std::string> Trace(gf::InputScript& script, int frames) {
  std::vector<std::string> trace;
  // Starting from the present position keeps a pointer that merely stays where it was out of the
  // trace, also when a test calls Trace a second time.
  glm::vec2 last = gf::input::PointerPosition();
  for (int i = 0; i < frames; ++i) {
    // The order matters: input starts its frame first, which ends the one-frame press and release
    // flags, then the clock advances, and only then does the script act on the new time. The first
    // pass is therefore frame 1, not 0.
    gf::input::BeginFrame();
    gf::time::BeginFrame(kDt);
    script.Step(gf::time::Now());
    const glm::vec2 p = gf::input::PointerPosition();
    if (gf::input::PointerPressed() || gf::input::PointerReleased() || p != last) {
      trace.push_back(fmt::format("{0} {1}{2}{3} {4:.1f},{5:.1f}", gf::time::FrameCount(),
                                  gf::input::PointerPressed() ? 'P' : '-',
                                  gf::input::PointerReleased() ? 'R' : '-',
                                  gf::input::PointerHeld() ? 'H' : '-', p.x, p.y));
    }
    last = p;
  }
  return trace;
}

TEST_F(ScriptTest, AMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Numbers must be usable as well as readable: "nan" and negative times are refused, as are
  // coordinates too large for a float. Cell and cylinder arguments must be whole, so 1.5 is turned
  // down.
  const Case cases[] = {
      {"tap 1 2", "expected \"at TIME ACTION\", got \"tap\""},
      {"at", "\"at\" wants a time in seconds"},
      {"at soon tap 1 2", "\"soon\" is not a time in seconds"},
      {"at -1 quit", "\"-1\" is not a time in seconds"},
      {"at nan quit", "\"nan\" is not a time in seconds"},
      {"at 1", "the line wants an action: tap, press, move, release, drag or quit"},
      {"at 1 click 1 2",
       "unknown action \"click\"; expected tap, press, move, release, drag or quit"},
      {"at 1 tap", "tap wants a target: X Y, ui PATH, cell X Y, cylinder N or lock N"},
      {"at 1 tap 10",
       "\"10\" is not a target of tap; expected X Y, ui PATH, cell X Y, cylinder N or lock N"},
      {"at 1 press 10 y",
       "\"10 y\" is not a target of press; expected X Y, ui PATH, cell X Y, cylinder N or lock N"},
      {"at 1 move button",
       "\"button\" is not a target of move; expected X Y, ui PATH, cell X Y, cylinder N or lock N"},
      {"at 1 drag 4e38 0 0 0 1",  // beyond a float: a point at infinity
       "\"4e38\" is not a target of drag; expected X Y, ui PATH, cell X Y, cylinder N or lock N"},
      {"at 1 tap cell 1", "cell wants 2 argument(s)"},
      {"at 1 tap cell 1 a", "cell wants whole numbers, got \"a\""},
      {"at 1 tap cylinder 1.5", "cylinder wants whole numbers, got \"1.5\""},
      {"at 1 drag 0 0 ui", "ui wants 1 argument(s)"},
      {"at 1 drag 0 0 10 10", "drag wants a duration in seconds after its two targets"},
      {"at 1 drag 0 0 10 10 -2", "\"-2\" is not a duration in seconds"},
      {"at 1 release now", "unexpected \"now\" after the command"},
      {"at 1 tap 1 2 3", "unexpected \"3\" after the command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    // The faulty line is the fourth; the comment and the blank line before it count too. The good
    // commands around it do not save the script: Parse returns nothing.
    const std::string text =
        fmt::format("# a comment\n\nat 0.5 quit # fine\n{0}\nat 2 quit\n", c.line);
    EXPECT_FALSE(gf::InputScript::Parse(text, "bad.txt", error));
    EXPECT_EQ(error, fmt::format("bad.txt:4: {0}", c.message));
  }
}

TEST_F(ScriptTest, AFileThatCannotBeReadIsReported) {
  std::string error;
  EXPECT_FALSE(gf::InputScript::Load("/nonexistent/s.txt", error));
  EXPECT_EQ(error, "cannot read the script /nonexistent/s.txt");
}

TEST_F(ScriptTest, CommandsAreReadInTimeOrderWithTheirTargets) {
  // Written out of time order on purpose. Sorting gives 0, 1, 1, 3.5, and the two commands at 1 s
  // stay as written, tap before release.
  gf::InputScript script = Parsed(
      "at 3.5 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 1 1 0.4\n"
      "\tat 1 tap 10.5 20   # a tap\n"
      "at 1 release\n"
      "at 0 quit\n");
  const auto& c = script.commands();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].action, gf::ScriptAction::Quit);
  EXPECT_EQ(c[0].line, 4);
  EXPECT_EQ(c[1].action, gf::ScriptAction::Tap);
  EXPECT_EQ(c[1].from.point, glm::vec2(10.5f, 20.0f));
  EXPECT_TRUE(c[1].from.kind.empty());
  // The stored text has lost its leading tab, its comment and the spaces before it.
  EXPECT_EQ(c[1].text, "at 1 tap 10.5 20");
  EXPECT_EQ(c[2].action, gf::ScriptAction::Release) << "equal times keep their order";
  EXPECT_EQ(c[3].action, gf::ScriptAction::Drag);
  EXPECT_DOUBLE_EQ(c[3].time, 3.5);
  EXPECT_EQ(c[3].from.kind, "ui");
  // Arguments of a named target stay as strings; they are handed to a resolver later, when the
  // command is due.
  EXPECT_EQ(c[3].from.args,
            std::vector<std::string>{"Win_GearStoreWindow/Root/bg/List/Object_1/DragRange"});
  EXPECT_EQ(c[3].to.kind, "cell");
  EXPECT_EQ(c[3].to.args, (std::vector<std::string>{"1", "1"}));
  EXPECT_DOUBLE_EQ(c[3].duration, 0.4);
}

TEST_F(ScriptTest, StepsLandOnTheFramesTheirTimesFallOn) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::string> trace;
  };
  // A tap holds back what follows: the first presses on frame 30 and releases on 31, so a second
  // one due at the same time starts on 32. Raw steps do not wait, so press, move and release at 1
  // s all happen on frame 60, and only the last position shows. Even a drag of no duration takes
  // three frames: press, arrive, release.
  const Case cases[] = {
      {"a tap presses on its frame and releases on the next",
       "at 0.5 tap 10 20",
       {"30 P-H 10.0,20.0", "31 -R- 10.0,20.0"}},
      {"raw steps of one time share a frame",
       "at 1 press 10 10\nat 1 move 20 20\nat 1 release",
       {"60 PR- 20.0,20.0"}},
      {"raw steps",
       "at 0.5 press 10 10\nat 0.6 move 30 40\nat 0.7 release",
       {"30 P-H 10.0,10.0", "36 --H 30.0,40.0", "42 -R- 30.0,40.0"}},
      {"a move without a press hovers", "at 0.1 move 5 5", {"6 --- 5.0,5.0"}},
      {"commands due during a tap wait for its release",
       "at 0.5 tap 10 10\nat 0.5 tap 50 50",
       {"30 P-H 10.0,10.0", "31 -R- 10.0,10.0", "32 P-H 50.0,50.0", "33 -R- 50.0,50.0"}},
      {"a drag of no duration",
       "at 0.1 drag 0 0 100 0 0",
       {"6 P-H 0.0,0.0", "7 --H 100.0,0.0", "8 -R- 100.0,0.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProcessState();
    gf::InputScript script = Parsed(c.script);
    // Ninety frames are 1.5 s, enough to pass the latest command, at 1 s.
    EXPECT_EQ(Trace(script, 90), c.trace);
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(script.failed());
  }
}

TEST_F(ScriptTest, ADragMovesOncePerFrameAlongTheLineThenReleases) {
  gf::InputScript script = Parsed("at 1 drag 0 0 240 120 0.4");
  std::vector<std::string> expected = {"60 P-H 0.0,0.0"};
  // 0.4 s is 24 frames, so each move covers 240/24 = 10 across and 120/24 = 5 down. The last move
  // reaches the end on frame 84, and the release gets frame 85 to itself.
  for (int k = 1; k <= 24; ++k) {
    expected.push_back(fmt::format("{0} --H {1:.1f},{2:.1f}", 60 + k, 10.0 * k, 5.0 * k));
  }
  expected.push_back("85 -R- 240.0,120.0");
  EXPECT_EQ(Trace(script, 120), expected);
}

TEST_F(ScriptTest, NamedTargetsAreResolvedWhenTheirTimeComes) {
  std::vector<std::string> asked;
  int resolved = 0;
  // The resolver receives the words after the kind, here just "4", and answers with a screen
  // point: 4 * 10 = 40 across, 7 down.
  gf::script::SetTargetResolver("cylinder", [&](std::span<const std::string> args) {
    asked.assign(args.begin(), args.end());
    ++resolved;
    return std::optional<glm::vec2>(glm::vec2(std::stof(args[0]) * 10.0f, 7.0f));
  });
  gf::log::ScopedCapture log;
  gf::InputScript script = Parsed("at 0.5 tap cylinder 4");
  // Frame 29 is still short of 0.5 s. The next call carries on from there with frames 30 and 31,
  // because Trace does not reset the clock.
  Trace(script, 29);
  EXPECT_EQ(resolved, 0) << "not before its time";
  EXPECT_EQ(Trace(script, 2), (std::vector<std::string>{"30 P-H 40.0,7.0", "31 -R- 40.0,7.0"}));
  EXPECT_EQ(asked, std::vector<std::string>{"4"});
  EXPECT_TRUE(log.Contains("s.txt:1: target \"cylinder 4\" is at (40.0, 7.0)"));
}

TEST_F(ScriptTest, AMissingTargetFailsTheRunAndStopsTheScript) {
  struct Case {
    const char* script;
    const char* error;
  };
  // The first case has no resolver for "ui", which the message points out; in the second the
  // resolver exists but finds no cell 9 9. Both ends of a drag are looked up before it presses, so
  // the good first cell must not lead to a press at 5,5.
  const Case cases[] = {
      {"at 0.1 tap ui Win_Store/Root/btn\nat 0.2 press 1 1",
       "s.txt:1: target \"ui Win_Store/Root/btn\" not found (nothing resolves it yet)"},
      {"at 0.1 press 3 3\nat 0.1 release\n\nat 0.1 drag cell 1 1 cell 9 9 0.2\nat 0.2 press 1 1",
       "s.txt:4: target \"cell 9 9\" not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ResetProcessState();
    // Registered after the reset, for each case anew, so that it is in place when the script runs.
    gf::script::SetTargetResolver("cell", [](std::span<const std::string> args) {
      return args[0] == "1" ? std::optional<glm::vec2>(glm::vec2(5, 5)) : std::nullopt;
    });
    gf::log::ScopedCapture log;
    gf::InputScript script = Parsed(c.script);
    const std::vector<std::string> trace = Trace(script, 30);
    EXPECT_TRUE(script.failed());
    EXPECT_TRUE(gf::app::QuitRequested());
    EXPECT_TRUE(log.Contains(c.error));
    // A position of 5,5 would mean that the drag had begun without its end, and 1,1 that the
    // command at 0.2 s still ran after the failure.
    for (const std::string& frame : trace) {
      EXPECT_EQ(frame.find("5.0,5.0"), std::string::npos) << "pressed anyway: " << frame;
      EXPECT_EQ(frame.find("1.0,1.0"), std::string::npos) << "went on after failing: " << frame;
    }
  }
}

// Sees the pointer as the game does, once per update.
class PointerRecorder : public gf::Component {
 public:
  std::vector<std::string> seen;
  bool quit = false;
  void Update(float) override {
    // Both flags are tested separately, since a press and a release can fall in one frame.
    if (gf::input::PointerPressed())
      seen.push_back(fmt::format("{0} pressed", gf::time::FrameCount()));
    if (gf::input::PointerReleased())
      seen.push_back(fmt::format("{0} released", gf::time::FrameCount()));
  }
  void OnApplicationQuit() override { quit = true; }
};

TEST_F(ScriptTest, TheFrameLoopPlaysTheScriptBeforeTheUpdatesAndQuitsThroughTheQuitPath) {
  auto* recorder = gf::GameObject::Create("recorder")->AddComponent<PointerRecorder>();
  gf::InputScript script = Parsed("at 0.1 tap 30 40\nat 0.5 quit");
  // The script is a local passed by address, so it has to live until Run returns.
  gf::InputScript::SetPlaying(&script);
  // Five seconds would be 300 frames. The limit only keeps a broken quit from running forever; a
  // count of 30 shows that the script ended the run.
  gf::HeadlessHost host({.dt = kDt, .seconds = 5.0});
  gf::Engine(host).Run();
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"6 pressed", "7 released"}));
  EXPECT_TRUE(recorder->quit);
  EXPECT_EQ(gf::time::FrameCount(), 30);
  EXPECT_NEAR(gf::time::Now(), 0.5, 1e-4);
}

}  // namespace
