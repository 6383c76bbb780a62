#include "platform/InstallLayout.h"

#ifdef __EMSCRIPTEN__
// The page's data is mounted at the root of the browser's file system, assets in "/assets".
#undef GEARFALL_INSTALLED_ASSETS
#define GEARFALL_INSTALLED_ASSETS "assets"
#else
#include <SDL.h>
#endif

#ifndef GEARFALL_INSTALLED_ASSETS
#define GEARFALL_INSTALLED_ASSETS "../share/gearfall"
#endif

namespace gf::install {

std::filesystem::path ExecutableDir() {
#ifdef __EMSCRIPTEN__
  return "/";
#else
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
#endif
}

std::filesystem::path AssetDirBeside(const std::filesystem::path& exeDir) {
  if (exeDir.empty()) return {};
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::weakly_canonical(exeDir / GEARFALL_INSTALLED_ASSETS, ec);
  if (ec || !std::filesystem::is_directory(dir / "refdata", ec)) return {};
  return dir;
}

}  // namespace gf::install
