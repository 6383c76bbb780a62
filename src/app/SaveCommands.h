// The "save" subcommands (export, import, backups, restore), and the save folder and its lock,
// which playing uses too.
#pragma once

#include "platform/SaveFolderLock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace gf {
class Host;
}

inline constexpr const char* kDatabaseName = "save.db";

struct SaveCommandOptions {
  std::string saveDir;
  std::string importFile;
  std::string backupName;
};

// --save-dir, else the host's folder, else (no host: the save commands) the platform's.
std::filesystem::path SaveFolder(const SaveCommandOptions& o, gf::Host* host);

// Opens the store in the save folder: nothing when there is no usable folder, else whether the
// save could be read (when not, the store says why and works in memory).
std::optional<bool> OpenStore(const std::filesystem::path& folder);

// Takes the save folder for this process; false with a message when another game has it.
bool LockSaveFolder(const std::filesystem::path& folder, gf::SaveFolderLock& lock);

int ExportSave(const SaveCommandOptions& o);
int ListBackups(const SaveCommandOptions& o);
int RestoreSave(const SaveCommandOptions& o);
int ImportSave(const SaveCommandOptions& o);
