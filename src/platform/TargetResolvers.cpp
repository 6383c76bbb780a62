/*
 * Keeps one table from kind to resolver, which the functions here share without a lock. Lookups
 * that miss give an empty result.
 */
#include "platform/TargetResolvers.h"

#include <map>
#include <utility>

namespace gf::script {
namespace {

// The transparent std::less<> lets find and contains take a string_view without building a string.
std::map<std::string, TargetResolver, std::less<>>& Resolvers() {
  static std::map<std::string, TargetResolver, std::less<>> resolvers;
  return resolvers;
}

}  // namespace

void SetTargetResolver(std::string_view kind, TargetResolver resolver) {
  if (resolver) {
    Resolvers().insert_or_assign(std::string(kind), std::move(resolver));
  } else if (auto it = Resolvers().find(kind); it != Resolvers().end()) {
    Resolvers().erase(it);
  }
}

void ClearTargetResolvers() { Resolvers().clear(); }

std::optional<glm::vec2> ResolveTarget(std::string_view kind, std::span<const std::string> args) {
  const auto it = Resolvers().find(kind);
  if (it == Resolvers().end()) return std::nullopt;
  // The resolver's own empty result looks the same to the caller as an unregistered kind.
  return it->second(args);
}

bool HasTargetResolver(std::string_view kind) { return Resolvers().contains(kind); }

}  // namespace gf::script
