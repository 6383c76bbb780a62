// Where the game keeps its save on this device (the platform's preference folder).
#pragma once

#include <filesystem>

namespace gf {

// The folder, created if needed; empty when the platform gives none.
std::filesystem::path PrefPath();

}  // namespace gf
