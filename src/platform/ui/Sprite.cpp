/*
 * Finds sprites by name, decoding a PNG from the generated folder first and the asset folder
 * second, and owns them in one map. A name found in neither stays as a null entry, which Find
 * returns without going to disk again until Add replaces it or Clear drops it. Add and Clear also
 * move the interface change counter, so kept triangles are rebuilt.
 */
#include "platform/ui/Sprite.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/ui/UiChanges.h"

#include <stb/stb_image.h>

#include <optional>

namespace gf {
namespace {

uint64_t gNextId = 1;

// Loads name.png from root; nothing when the file is missing or does not decode.
std::optional<std::pair<glm::ivec2, std::vector<uint8_t>>> LoadPng(const std::filesystem::path& root,
                                                                   std::string_view name) {
  std::error_code ec;
  const std::filesystem::path file = root / (std::string(name) + ".png");
  if (root.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds, so a 2 x 3 image gives 24 bytes; channels only
  // receives the file's own count.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    log::Warn("Sprite {0} could not be decoded: {1}", file.string(), stbi_failure_reason());
    return std::nullopt;
  }
  std::vector<uint8_t> rgba(data, data + size_t(w) * size_t(h) * 4);
  stbi_image_free(data);
  return std::pair{glm::ivec2(w, h), std::move(rgba)};
}

// A leading slash would make the path join discard the root, and ".." could climb out of it. Find
// remembers a refused name as missing.
bool IsSafeName(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

}  // namespace

Sprite::Sprite(std::string name, glm::ivec2 size, std::vector<uint8_t> rgba)
    : name_(std::move(name)), size_(size), pixels_(std::move(rgba)), id_(gNextId++) {}

SpriteLibrary& SpriteLibrary::Get() {
  static SpriteLibrary library;
  return library;
}

SpriteLibrary::SpriteLibrary() : generatedRoot_(GEARFALL_GENERATED_ASSET_DIR) {}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
  auto loaded = IsSafeName(name) ? LoadPng(generatedRoot_, name) : std::nullopt;
  if (!loaded && IsSafeName(name)) loaded = LoadPng(resources::Root(), name);
  if (!loaded) {
    log::Warn("Sprite \"{0}\" not found in {1} or {2}", name, generatedRoot_.string(), resources::Root().string());
    // Remembered as missing, so the warning comes once.
    sprites_.emplace(std::string(name), nullptr);
    return nullptr;
  }
  return Add(std::string(name), loaded->first, std::move(loaded->second));
}

const Sprite* SpriteLibrary::Add(std::string name, glm::ivec2 size, std::vector<uint8_t> rgba) {
  auto sprite = std::make_unique<Sprite>(name, size, std::move(rgba));
  const Sprite* raw = sprite.get();
  // Replacing destroys the old Sprite, so pointers handed out earlier for that name must be
  // fetched again.
  sprites_[std::move(name)] = std::move(sprite);
  ui_changes::Touch();  // an image may show the sprite it replaced
  return raw;
}

void SpriteLibrary::Clear() {
  sprites_.clear();
  ui_changes::Touch();
}

}  // namespace gf
