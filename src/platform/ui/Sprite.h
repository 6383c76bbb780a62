// Images for interface elements: RGBA pixels decoded from PNG files. Icons are authored as SVG
// under assets/icons/ and rasterised at build time into the generated asset folder of the build
// tree; sprites are looked up by name without extension ("icons/coin") first in that generated
// folder, then in the asset folder (hand-made PNGs). The generated folder defaults to the one
// the build wrote (GEARFALL_GENERATED_ASSET_DIR); a packaged game sets it with
// SetGeneratedRoot, typically to "generated" beside its assets.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

class Sprite {
 public:
  Sprite(std::string name, glm::ivec2 size, std::vector<uint8_t> rgba);

  const std::string& name() const { return name_; }
  glm::ivec2 size() const { return size_; }
  // Rows top first, 4 bytes a pixel, straight alpha.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Unique for the process, so a renderer can key its textures by it.
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  glm::ivec2 size_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
};

class SpriteLibrary {
 public:
  static SpriteLibrary& Get();

  // The sprite of that name, loaded once; nullptr (logged once) when no root has it.
  const Sprite* Find(std::string_view name);
  // A sprite made in code (or by a test); replaces one of the same name.
  const Sprite* Add(std::string name, glm::ivec2 size, std::vector<uint8_t> rgba);
  // Forgets every sprite; images that show one must not draw again (tests only).
  void Clear();

  void SetGeneratedRoot(std::filesystem::path root) { generatedRoot_ = std::move(root); }
  const std::filesystem::path& generatedRoot() const { return generatedRoot_; }

 private:
  SpriteLibrary();
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::filesystem::path generatedRoot_;
};

}  // namespace gf
