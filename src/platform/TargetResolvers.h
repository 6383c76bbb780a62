// Named places on the screen that scripted input can aim at ("ui PATH", "cell X Y",
// "cylinder N"). The platform only keeps the table; the game registers a resolver per kind,
// which turns the target's words into a screen point, or nothing when the target is not there.
#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gf::script {

using TargetResolver = std::function<std::optional<glm::vec2>(std::span<const std::string> args)>;

// Replaces the resolver of a kind; an empty one removes it.
void SetTargetResolver(std::string_view kind, TargetResolver resolver);
void ClearTargetResolvers();
// The screen point (drawable pixels, top-left origin); nothing for an unregistered kind too.
std::optional<glm::vec2> ResolveTarget(std::string_view kind, std::span<const std::string> args);
bool HasTargetResolver(std::string_view kind);

}  // namespace gf::script
