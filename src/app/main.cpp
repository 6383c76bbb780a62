// Gearfall's command line: picks the host, opens the save, creates the entry behaviour and runs
// the frame loop, or hands a "save" subcommand to SaveCommands.

#include "app/Autoplay.h"
#include "app/CountingAllocator.h"
#include "app/Launch.h"
#include "app/RunReport.h"
#include "app/SaveCommands.h"
#include "app/ScriptTargets.h"
#include "persistence/SaveBackups.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/FrameStats.h"
#include "platform/GameObject.h"
#include "platform/InputScript.h"
#include "platform/InstallLayout.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#ifdef __EMSCRIPTEN__
#include "platform/host/web/WebHost.h"
#else
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl_gl/SdlGlHost.h"
#endif
#include "platform/publisher/Publisher.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiChanges.h"
#include "tower/BallViewMgr.h"

#include "BuildInfo.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace {

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  float dt = 1.0f / 60.0f;
  bool dtGiven = false;  // the page then plays every animation frame as dt seconds
  std::string size = "540x960";
  SaveCommandOptions saveCommand;  // --save-dir and the save subcommands'
  std::optional<uint64_t> seed;
  std::optional<int64_t> clock;
  std::string logLevel = "info";
  std::string screenshot;
  std::string assets;
  std::string script;
  bool sandboxAds = false;
  bool sandboxStore = false;
  bool uiAlwaysBuild = false;
  bool uiCheckKept = false;
  bool autoplay = false;
  std::string report;
  std::string reportSvg;
  double reportEvery = 60.0;
  std::string stats;
  double statsSkip = 0.0;
};

// Longer runs overflow the frame count at the smallest frame time; 10^9 s is over 30 years.
constexpr double kMaxRunSeconds = 1e9;

// CLI11's range checks let NaN through, and a NaN run time never ends.
std::string CheckRunSeconds(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (end != text.c_str() && *end == '\0' && std::isfinite(seconds) && seconds >= 0.0 &&
      seconds <= kMaxRunSeconds)
    return {};
  return fmt::format("expected a number of seconds from 0 to {0:.0f}, got \"{1}\"", kMaxRunSeconds,
                     text);
}

// "Gearfall 0.1 (Release, commit 1a2b3c4d5e6f)": what --version prints and the log's first line.
std::string VersionLine() {
  return fmt::format("{0} {1} ({2}, commit {3})", gf::build::kName, gf::build::kVersion,
                     gf::build::kBuildType, gf::build::kCommit);
}

// --assets wins; an installed game reads the tree beside its executable (sprites made at build
// time included); a game run from its build tree keeps the compiled-in source folder. False,
// with a message, when the folder holds no game: playing on would show an empty screen.
bool ChooseAssets(const Options& o) {
  if (!o.assets.empty()) {
    gf::resources::SetRoot(o.assets);
  } else if (auto installed = gf::install::AssetDirBeside(gf::install::ExecutableDir()); !installed.empty()) {
    gf::resources::SetRoot(installed);
    gf::SpriteLibrary::Get().SetGeneratedRoot(installed);
  }
  if (!gf::resources::Exists("refdata/units.txt")) {
    gf::log::Error("no game assets in {0}; pass --assets DIR", gf::resources::Root().string());
    return false;
  }
  gf::log::Info("Assets: {0}", gf::resources::Root().string());
  return true;
}

bool ParseSize(const std::string& text, glm::ivec2& out) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  std::istringstream in(text);
  if (!(in >> w >> x >> h) || (x != 'x' && x != 'X') || in >> rest || w < 64 || h < 64 ||
      w > 16384 || h > 16384)
    return false;
  out = {w, h};
  return true;
}

std::unique_ptr<gf::Host> MakeHost(const Options& o, glm::ivec2 size) {
#ifdef __EMSCRIPTEN__
  // The page is the window: its canvas gives the size, and it runs until the tab closes. Headless,
  // it plays as the desktop's headless run does: at the fixed frame time, drawing nothing.
  (void)size;
  const bool fixed = o.dtGiven || o.headless;
  return gf::WebHost::Create(fixed ? std::optional<float>(o.dt) : std::nullopt, !o.headless);
#else
  if (o.headless) {
    gf::HeadlessHostOptions h;
    h.dt = o.dt;
    h.frames = o.frames;
    h.seconds = o.seconds;
    h.wantGl = !o.screenshot.empty();
    // The frames --stats records are drawn, and a few before them so that the first is warm.
    if (!o.stats.empty()) h.drawFrom = std::max<int64_t>(static_cast<int64_t>(o.statsSkip / o.dt) - 5, 0);
    h.size = size;
    return std::make_unique<gf::HeadlessHost>(h);
  }
  gf::SdlGlHostOptions w;
  w.windowSize = size;
  w.frames = o.frames;
  w.seconds = o.seconds;
  return gf::SdlGlHost::Create(w);
#endif
}

// What one run of the game holds, members in the order they are made.
struct Session {
  std::optional<gf::InputScript> script;
  std::unique_ptr<gf::Host> host;
  std::optional<gf::Engine> engine;
};

int Play(const Options& o) {
  glm::ivec2 size;
  if (!ParseSize(o.size, size)) {
    gf::log::Error("--size wants WxH, for example 540x960; got \"{0}\"", o.size);
    return 2;
  }
#ifdef __EMSCRIPTEN__
  // The browser runs the frames after main has given control back: what they use must last.
  static Session s;
#else
  Session s;
#endif
  // Scripts, the bot and the web page's touches (gearfall_target) aim at these.
  RegisterScriptTargets();
  if (!o.script.empty()) {
    std::string error;
    s.script = gf::InputScript::Load(o.script, error);
    if (!s.script) {
      gf::log::Error("{0}", error);
      return 2;
    }
  }
  if (!ChooseAssets(o)) return 1;
  if (o.seed) gf::random::Seed(*o.seed);
  s.host = MakeHost(o, size);
  if (!s.host) {
    gf::log::Error("no window could be opened; try --headless");
    return 1;
  }
  const std::filesystem::path saveFolder = SaveFolder(o.saveCommand, s.host.get());
  gf::SaveFolderLock lock;  // held until the store has closed, at the end of Play
  if (!LockSaveFolder(saveFolder, lock)) return 1;
  SaveBackups(saveFolder / kDatabaseName).MakeDaily();
  if (!OpenStore(saveFolder)) return 1;  // a save that cannot be read: play on, unsaved
  gf::publisher::Configure({.sandboxAds = o.sandboxAds, .sandboxStore = o.sandboxStore});
  gf::ui_changes::SetAlwaysBuild(o.uiAlwaysBuild);
  gf::ui_changes::SetCheckKept(o.uiCheckKept);
  gf::publisher::SetSaveFolder(saveFolder);
  // Made before Launch, so the bot's presses come before the game's frame reads them.
  if (o.autoplay) {
    gf::GameObject::Create("Autoplay")->AddComponent<Autoplay>()->Configure(o.seed.value_or(gf::random::kDefaultSeed));
  }
  if ((!o.report.empty() || !o.reportSvg.empty()) &&
      !gf::GameObject::Create("RunReport")->AddComponent<RunReport>()->Configure(o.report, o.reportSvg, o.reportEvery)) {
    return 1;
  }
  gf::GameObject::Create("Launch")->AddComponent<Launch>();
  gf::InputScript::SetPlaying(s.script ? &*s.script : nullptr);
  if (!o.stats.empty()) {
    gf::frame_stats::SetAllocationCount(&counting_allocator::Count);
    gf::frame_stats::SetLiveCount([] { return int64_t{BallViewMgr::Instance().BallNum()}; });
    gf::frame_stats::Start(static_cast<int64_t>(o.statsSkip / o.dt));
  }
  s.engine.emplace(*s.host);
  s.engine->Run();  // in the browser, main returns to the page here and the frames go on
  if (!o.stats.empty()) gf::frame_stats::Write(o.stats);
  gf::InputScript::SetPlaying(nullptr);
  const bool shot = o.screenshot.empty() || s.host->Screenshot(o.screenshot);
  gf::Engine::Shutdown();  // while the window, the logger and the registries are still there
  if (!shot) return 1;
  return s.script && s.script->failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App cli{"Gearfall: buy gears, merge them, drive the machine, collect the falling cash."};
  cli.add_flag("--headless", o.headless, "Run without a window, at a fixed frame time");
  cli.add_option("--frames", o.frames, "Frames to run, then quit")->check(CLI::PositiveNumber);
  cli.add_option("--seconds", o.seconds,
                 "Seconds to run, then quit: game time when headless, real time in a window")
      ->check(CLI::Validator(CheckRunSeconds, "SECONDS"));
  cli.add_option("--dt", o.dt, "Headless frame time in seconds (in the page: every frame's, for measuring)")
      ->check(CLI::Range(0.0001f, 0.3333f));
  cli.add_option("--size", o.size, "Window or frame size WxH")->capture_default_str();
  cli.add_option("--save-dir", o.saveCommand.saveDir, "Folder of the save (default: the platform's)");
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--clock", o.clock, "Stop the wall clock at these UTC seconds, for replays")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--log-level", o.logLevel, "info, warn, error or off")
      ->check(CLI::IsMember({"info", "warn", "error", "off"}))
      ->capture_default_str();
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame at the end");
  cli.add_option("--assets", o.assets, "Folder of the game's assets");
  cli.add_option("--script", o.script, "Timed input, one \"at TIME ACTION ...\" a line");
  cli.add_flag("--sandbox-ads", o.sandboxAds, "Adverts answer at once: rewards pay, interstitials flash");
  cli.add_option("--stats", o.stats, "At exit, write frame times, draw calls and allocations as JSON");
  cli.add_option("--stats-skip", o.statsSkip, "Game seconds at the start that --stats leaves out (headless)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--sandbox-store", o.sandboxStore, "Purchases succeed at once, without payment");
  cli.add_flag("--ui-always-build", o.uiAlwaysBuild, "Build the interface's triangles every frame, not only on change");
  cli.add_flag("--ui-check-kept", o.uiCheckKept, "Log an error on every frame whose kept interface differs from a fresh build");
  cli.set_version_flag("--version", VersionLine(), "Print the name, version, build type and commit, then quit");

  cli.add_flag("--autoplay", o.autoplay, "A bot plays, headless, as a steady player would (paced by --seed)");
  cli.add_option("--report", o.report, "Write cash, income, balls, gears, world and frame cost to a CSV file");
  cli.add_option("--report-svg", o.reportSvg, "Draw the report as an SVG chart at the end");
  cli.add_option("--report-every", o.reportEvery, "Seconds of game time between report rows")
      ->check(CLI::Range(0.1, 86400.0))
      ->capture_default_str();
  CLI::App* save = cli.add_subcommand("save", "Work on the save without playing")->require_subcommand(1);
  CLI::App* exportCmd = save->add_subcommand("export", "Print the whole save as JSON");
  CLI::App* importCmd = save->add_subcommand("import", "Replace the save with a JSON file");
  importCmd->add_option("FILE", o.saveCommand.importFile, "The file, in the form export prints")->required();
  CLI::App* backupsCmd = save->add_subcommand("backups", "List the save's backups, newest first");
  CLI::App* restoreCmd =
      save->add_subcommand("restore", "Bring a backup back (the save is backed up first)");
  restoreCmd->add_option("NAME", o.saveCommand.backupName, "A name that \"save backups\" lists")->required();
  for (CLI::App* sub : {save, exportCmd, importCmd, backupsCmd, restoreCmd}) {
    sub->add_option("--save-dir", o.saveCommand.saveDir, "Folder of the save (default: the platform's)");
  }

  CLI11_PARSE(cli, argc, argv);
  o.dtGiven = cli.count("--dt") > 0;
  gf::log::Level level = gf::log::Level::Info;
  gf::log::ParseLevel(o.logLevel, level);
  gf::log::SetLevel(level);
  gf::log::Info("{0}", VersionLine());

  if (o.clock) gf::SetClock(gf::StoppedClock(*o.clock));
  if (o.autoplay) o.headless = true;
  if (exportCmd->parsed()) return ExportSave(o.saveCommand);
  if (backupsCmd->parsed()) return ListBackups(o.saveCommand);
  if (restoreCmd->parsed()) return RestoreSave(o.saveCommand);
  if (importCmd->parsed()) return ImportSave(o.saveCommand);
  return Play(o);
}
