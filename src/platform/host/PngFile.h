// Writing captured frames as PNG files: the screenshots of both hosts.
#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <span>

namespace gf {

class Renderer;

// Writes tightly packed RGBA rows, top row first. False (and an error line) when the size does
// not match the pixels or the file cannot be written.
bool WritePng(const std::filesystem::path& path, std::span<const unsigned char> rgba,
              glm::ivec2 size);

// Writes the renderer's last drawn frame; false (and a log line) when there is none.
bool WriteLastFrame(Renderer& renderer, const std::filesystem::path& path);

}  // namespace gf
