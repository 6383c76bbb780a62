#include "app/SaveCommands.h"

#include "persistence/SaveBackups.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/host/web/WebHost.h"
#else
#include "platform/host/sdl_gl/SdlGlHost.h"
#endif

#include <fstream>
#include <iostream>

namespace {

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

// The backups of the save commands' save; nothing, with a message, without a save folder.
std::optional<SaveBackups> Backups(const SaveCommandOptions& o) {
  const std::filesystem::path folder = SaveFolder(o, nullptr);
  if (folder.empty()) {
    gf::log::Error("no save folder: the platform gives none; pass --save-dir DIR");
  }
  return folder.empty() ? std::nullopt : std::optional(SaveBackups(folder / kDatabaseName));
}

// An import file larger than this is refused: a whole save is a few kilobytes, and reading and
// parsing take several times the file's size in memory.
constexpr size_t kMaxImportBytes = 16 << 20;

// The file's text, or nothing with the reason; never reads more than the limit and one byte.
std::optional<std::string> ReadImportFile(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file;
    return std::nullopt;
  }
  std::string text;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxImportBytes) {
      error = fmt::format("{} is larger than the import limit of {} MiB ({} bytes)", file,
                          kMaxImportBytes >> 20, kMaxImportBytes);
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "cannot read " + file;
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::filesystem::path SaveFolder(const SaveCommandOptions& o, gf::Host* host) {
  if (!o.saveDir.empty()) return o.saveDir;
#ifdef __EMSCRIPTEN__
  return host != nullptr ? host->PrefPath() : gf::WebHost::kSaveFolder;
#else
  return host != nullptr ? host->PrefPath() : gf::SdlGlHost::DevicePrefPath();
#endif
}

std::optional<bool> OpenStore(const std::filesystem::path& folder) {
  if (!MakeSaveFolder(folder)) return std::nullopt;
  return gf::KeyValueStore::Get().Open(folder / kDatabaseName);
}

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

// Reads the save without opening it for the game, so that a damaged one is reported, not
// replaced by a fresh one.
int ExportSave(const SaveCommandOptions& o) {
  const std::filesystem::path folder = SaveFolder(o, nullptr);
  if (folder.empty()) {
    std::cerr << "no save folder to export: the platform gives none; pass --save-dir DIR\n";
    return 1;
  }
  std::string error;
  const std::optional<nlohmann::ordered_json> doc =
      gf::KeyValueStore::ExportFile(folder / kDatabaseName, error);
  if (!doc) {
    std::cerr << "cannot export the save: " << error << "\n";
    return 1;
  }
  std::cout << doc->dump(2) << "\n" << std::flush;
  if (!std::cout) {
    std::cerr << "cannot write the export\n";
    return 1;
  }
  return 0;
}

int ListBackups(const SaveCommandOptions& o) {
  const std::optional<SaveBackups> backups = Backups(o);
  if (!backups) return 1;
  const std::vector<SaveBackup> found = backups->List();
  if (found.empty()) std::cerr << "no backups in " << backups->folder().string() << "\n";
  for (const SaveBackup& b : found) std::cout << DescribeBackup(b) << "\n";
  return 0;
}

int RestoreSave(const SaveCommandOptions& o) {
  gf::SaveFolderLock lock;  // a game playing from the folder would write over the restore
  if (!LockSaveFolder(SaveFolder(o, nullptr), lock)) return 1;
  std::optional<SaveBackups> backups = Backups(o);
  std::string error;
  if (!backups) return 1;
  if (!backups->Restore(o.backupName, error)) {
    std::cerr << error << "; the save is unchanged\n";
    return 1;
  }
  std::cerr << "restored " << o.backupName << "\n";
  return 0;
}

int ImportSave(const SaveCommandOptions& o) {
  std::string error;
  const std::optional<std::string> text = ReadImportFile(o.importFile, error);
  if (!text) {
    std::cerr << error << "; the save is unchanged\n";
    return 1;
  }
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    std::cerr << o.importFile << " is not valid JSON; the save is unchanged\n";
    return 1;
  }
  gf::SaveFolderLock lock;  // a game playing from the folder would write over the import
  if (!LockSaveFolder(SaveFolder(o, nullptr), lock)) return 1;
  std::optional<SaveBackups> backups = Backups(o);
  if (!backups) return 1;
  if (!backups->MakeBefore("import", error)) {
    std::cerr << "the save could not be backed up first (" << error << "); it is unchanged\n";
    return 1;
  }
  if (OpenStore(SaveFolder(o, nullptr)) != true) return 1;
  if (!gf::KeyValueStore::Get().Import(doc, error)) {
    std::cerr << o.importFile << ": " << error << "; the save is unchanged\n";
    return 1;
  }
  std::cerr << "imported " << o.importFile << "\n";
  return 0;
}
