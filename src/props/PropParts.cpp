/*
 * Finds a part of a prop model by path and fetches its component, passing a missing model or part
 * on as null, which the text helpers then ignore.
 */
#include "props/PropParts.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/TextMesh.h"
#include "props/PropAnimator.h"

#include <fmt/format.h>

#include <cstdint>

namespace prop_parts {

namespace {
// A null model is passed over silently, while a path the model lacks is logged, since that means
// the names no longer match.
gf::GameObject* Part(gf::GameObject* modle, std::string_view path) {
  if (modle == nullptr) return nullptr;
  gf::GameObject* part = modle->Find(path);
  if (part == nullptr) gf::log::Error("{0}: no part \"{1}\"", modle->name(), path);
  return part;
}
}  // namespace

gf::TextMesh* Text(gf::GameObject* modle, std::string_view path) {
  gf::GameObject* part = Part(modle, path);
  return part != nullptr ? part->GetComponent<gf::TextMesh>() : nullptr;
}

// Adds the animator when the part has none, so null means that the model or the part is missing.
PropAnimator* Animator(gf::GameObject* modle, std::string_view path) {
  gf::GameObject* part = Part(modle, path);
  if (part == nullptr) return nullptr;
  auto* animator = part->GetComponent<PropAnimator>();
  return animator != nullptr ? animator : part->AddComponent<PropAnimator>();
}

// Changes only the string; whether the text is active is left to SetShown.
void ShowCount(gf::TextMesh* text, int32_t done, int32_t need) {
  if (text == nullptr) return;
  // Counts stay below 100, so the short string never reaches the heap.
  text->SetText(fmt::format("{0}/{1}", done, need));
}

void SetShown(gf::TextMesh* text, bool shown) {
  if (text != nullptr) text->gameObject().SetActive(shown);
}

}  // namespace prop_parts
