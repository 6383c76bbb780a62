// Gearfall's command line: picks the host, opens the save, creates the entry behaviour and runs
// the frame loop; "save export" and "save import FILE" work on the store without playing.

#include "app/Launch.h"
#include "app/ScriptTargets.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InputScript.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SaveFolderLock.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl_gl/SdlGlHost.h"
#include "platform/publisher/Publisher.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  float dt = 1.0f / 60.0f;
  std::string size = "540x960";
  std::string saveDir;
  std::optional<uint64_t> seed;
  std::optional<int64_t> clock;
  std::string logLevel = "info";
  std::string screenshot;
  std::string assets;
  std::string importFile;
  std::string script;
  bool sandboxAds = false;
  bool sandboxStore = false;
};

constexpr const char* kDatabaseName = "save.db";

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

// The save commands open no window: without a host they work on the desktop game's save.
std::filesystem::path SaveFolder(const Options& o, gf::Host* host) {
  if (!o.saveDir.empty()) return o.saveDir;
  return host != nullptr ? host->PrefPath() : gf::SdlGlHost::DevicePrefPath();
}

// Makes the save folder; false with a message when there is no usable one.
bool MakeSaveFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    gf::log::Error("no save folder: the platform gives none; pass --save-dir DIR");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    gf::log::Error("cannot create the save folder {0}: {1}", folder.string(), ec.message());
    return false;
  }
  return true;
}

// Opens the store in the save folder: nothing when there is no usable folder, else whether the
// save could be read (when not, the store says why and works in memory).
std::optional<bool> OpenStore(const std::filesystem::path& folder) {
  if (!MakeSaveFolder(folder)) return std::nullopt;
  return gf::KeyValueStore::Get().Open(folder / kDatabaseName);
}

// Takes the save folder for this process; false with a message when another game has it.
bool LockSaveFolder(const std::filesystem::path& folder, gf::SaveFolderLock& lock) {
  if (!MakeSaveFolder(folder)) return false;
  std::string why;
  if (!lock.Acquire(folder, why)) {
    gf::log::Error("{0}", why);
    return false;
  }
  if (!why.empty()) gf::log::Warn("{0}", why);
  return true;
}

int ExportSave(const Options& o) {
  if (OpenStore(SaveFolder(o, nullptr)) != true) return 1;
  std::cout << gf::KeyValueStore::Get().Export().dump(2) << "\n";
  return 0;
}

int ImportSave(const Options& o) {
  std::ifstream in(o.importFile, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << o.importFile << "\n";
    return 1;
  }
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    std::cerr << o.importFile << " is not valid JSON; the save is unchanged\n";
    return 1;
  }
  gf::SaveFolderLock lock;  // a game playing from the folder would write over the import
  if (!LockSaveFolder(SaveFolder(o, nullptr), lock) || !OpenStore(SaveFolder(o, nullptr))) return 1;
  std::string error;
  if (!gf::KeyValueStore::Get().Import(doc, error)) {
    std::cerr << o.importFile << ": " << error << "; the save is unchanged\n";
    return 1;
  }
  std::cerr << "imported " << o.importFile << "\n";
  return 0;
}

std::unique_ptr<gf::Host> MakeHost(const Options& o, glm::ivec2 size) {
  if (o.headless) {
    gf::HeadlessHostOptions h;
    h.dt = o.dt;
    h.frames = o.frames;
    h.seconds = o.seconds;
    h.wantGl = !o.screenshot.empty();
    h.size = size;
    return std::make_unique<gf::HeadlessHost>(h);
  }
  gf::SdlGlHostOptions w;
  w.windowSize = size;
  w.frames = o.frames;
  w.seconds = o.seconds;
  return gf::SdlGlHost::Create(w);
}

int Play(const Options& o) {
  glm::ivec2 size;
  if (!ParseSize(o.size, size)) {
    gf::log::Error("--size wants WxH, for example 540x960; got \"{0}\"", o.size);
    return 2;
  }
  std::optional<gf::InputScript> script;
  if (!o.script.empty()) {
    std::string error;
    script = gf::InputScript::Load(o.script, error);
    if (!script) {
      gf::log::Error("{0}", error);
      return 2;
    }
    RegisterScriptTargets();
  }
  if (!o.assets.empty()) gf::resources::SetRoot(o.assets);
  if (o.seed) gf::random::Seed(*o.seed);
  if (o.clock) gf::SetClock(gf::StoppedClock(*o.clock));
  std::unique_ptr<gf::Host> host = MakeHost(o, size);
  if (!host) {
    gf::log::Error("no window could be opened; try --headless");
    return 1;
  }
  const std::filesystem::path saveFolder = SaveFolder(o, host.get());
  gf::SaveFolderLock lock;  // held until the store has closed, at the end of Play
  if (!LockSaveFolder(saveFolder, lock)) return 1;
  if (!OpenStore(saveFolder)) return 1;  // a save that cannot be read: play on, unsaved
  gf::publisher::Configure({.sandboxAds = o.sandboxAds, .sandboxStore = o.sandboxStore});
  gf::publisher::SetSaveFolder(saveFolder);
  gf::GameObject::Create("Launch")->AddComponent<Launch>();
  gf::InputScript::SetPlaying(script ? &*script : nullptr);
  gf::Engine engine(*host);
  engine.Run();
  gf::InputScript::SetPlaying(nullptr);
  const bool shot = o.screenshot.empty() || host->Screenshot(o.screenshot);
  gf::Engine::Shutdown();  // while the window, the logger and the registries are still there
  if (!shot) return 1;
  return script && script->failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App cli{"Gearfall: buy gears, merge them, drive the machine, collect the falling cash."};
  cli.add_flag("--headless", o.headless, "Run without a window, at a fixed frame time");
  cli.add_option("--frames", o.frames, "Frames to run, then quit")->check(CLI::PositiveNumber);
  cli.add_option("--seconds", o.seconds,
                 "Seconds to run, then quit: game time when headless, real time in a window")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--dt", o.dt, "Headless frame time in seconds")->check(CLI::Range(0.0001f, 0.3333f));
  cli.add_option("--size", o.size, "Window or frame size WxH")->capture_default_str();
  cli.add_option("--save-dir", o.saveDir, "Folder of the save (default: the platform's)");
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
  cli.add_flag("--sandbox-store", o.sandboxStore, "Purchases succeed at once, without payment");

  CLI::App* save = cli.add_subcommand("save", "Work on the save without playing")->require_subcommand(1);
  CLI::App* exportCmd = save->add_subcommand("export", "Print the whole save as JSON");
  CLI::App* importCmd = save->add_subcommand("import", "Replace the save with a JSON file");
  importCmd->add_option("FILE", o.importFile, "The file, in the form export prints")->required();
  for (CLI::App* sub : {save, exportCmd, importCmd}) {
    sub->add_option("--save-dir", o.saveDir, "Folder of the save (default: the platform's)");
  }

  CLI11_PARSE(cli, argc, argv);
  gf::log::Level level = gf::log::Level::Info;
  gf::log::ParseLevel(o.logLevel, level);
  gf::log::SetLevel(level);

  if (exportCmd->parsed()) return ExportSave(o);
  if (importCmd->parsed()) return ImportSave(o);
  return Play(o);
}
