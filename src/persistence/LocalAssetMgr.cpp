/*
 * Builds resource paths from folder constants and names, then looks them up: table text through
 * gf::resources, templates through the shared FindTemplate, which logs a failure under the
 * caller's own prefix.
 */
#include "persistence/LocalAssetMgr.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"

#include <string>

namespace {

const gf::Template* FindTemplate(const std::string& path, std::string_view failure) {
  const gf::Template* found = gf::TemplateLibrary::Get().Find(path);
  if (found == nullptr) gf::log::Error("{0}{1}", failure, path);
  return found;
}

}  // namespace

// The callback runs exactly once, before this returns, so it may capture the caller's locals by
// reference.
void LocalAssetMgr::Load_RefData(std::string_view name,
                                 const std::function<void(const TextAsset*)>& callback) {
  const std::string path = std::string(basic_refdata) + std::string(name) + ".txt";
  std::optional<std::string> text = gf::resources::ReadText(path);
  if (!text) {
    gf::log::Error("Failed Load_RefData from {0}", path);
    callback(nullptr);
    return;
  }
  // The asset lives on this stack frame; a callback that needs the text later must copy it.
  const TextAsset asset{std::string(name), std::move(*text)};
  callback(&asset);
}

const gf::Template* LocalAssetMgr::Load_UI(std::string_view name) {
  return FindTemplate(std::string(basic_ui) + "Win_" + std::string(name), "Failed UIPrb_Local from ");
}

// Unlike the two UI loaders, this adds no folder to the path.
const gf::Template* LocalAssetMgr::LoadTemplate(std::string_view path) {
  return FindTemplate(std::string(path), "Failed LoadTemplate from ");
}

const gf::Template* LocalAssetMgr::LoadUITemplate(std::string_view name) {
  return FindTemplate(std::string(basic_ui) + std::string(name), "Failed LoadUITemplate from ");
}
