/*
 * Copies the folder string that SDL allocates into a path, then frees SDL's string.
 */
#include "platform/PrefPath.h"

#include <SDL.h>

namespace gf {

std::filesystem::path PrefPath() {
  char* path = SDL_GetPrefPath("Gearfall", "Gearfall");
  if (path == nullptr) return {};
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace gf
