/*
 * Reads files under one replaceable root folder; both lookups first put the path through a check
 * of its text alone, then join it to the root.
 */
#include "platform/Resources.h"

#include <fstream>
#include <sstream>

namespace gf::resources {
namespace {

std::filesystem::path& RootPath() {
  static std::filesystem::path root = GEARFALL_ASSET_DIR;
  return root;
}

// Refuses paths that climb out of the asset folder.
bool IsInside(std::string_view relativePath) {
  const std::filesystem::path p(relativePath);
  // Joining an absolute path with the / operator would drop the root altogether.
  if (p.is_absolute()) return false;
  // Compares whole components: "a/../b" is refused although it stays inside, while "a..b" passes.
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

void SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
const std::filesystem::path& Root() { return RootPath(); }

std::optional<std::string> ReadText(std::string_view relativePath) {
  if (!IsInside(relativePath)) return std::nullopt;
  std::ifstream in(RootPath() / std::filesystem::path(relativePath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

bool Exists(std::string_view relativePath) {
  std::error_code ec;
  return IsInside(relativePath) &&
         std::filesystem::is_regular_file(RootPath() / std::filesystem::path(relativePath), ec);
}

}  // namespace gf::resources
