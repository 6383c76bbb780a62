// Packaged resources: read-only files under the asset folder ("assets/" beside the source tree,
// or the folder given with --assets). Paths are relative, with forward slashes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gf::resources {

void SetRoot(std::filesystem::path root);
const std::filesystem::path& Root();
// The whole file as text, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadText(std::string_view relativePath);
bool Exists(std::string_view relativePath);

}  // namespace gf::resources
