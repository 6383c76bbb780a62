// Where an installed game finds its assets: a fixed relative path from the executable's own
// folder (for example "../share/gearfall" from "bin"), so an installed tree works wherever its
// prefix is, without --assets. A game run from its build tree finds none and keeps the source
// tree's assets.
#pragma once

#include <filesystem>

namespace gf::install {

// The running executable's folder; empty when the platform cannot tell.
std::filesystem::path ExecutableDir();
// The installed asset folder seen from exeDir; empty when there is none (no "refdata" in it).
std::filesystem::path AssetDirBeside(const std::filesystem::path& exeDir);

}  // namespace gf::install
