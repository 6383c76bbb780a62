/*
 * Shows or hides a tower's decoration pieces according to its layer count. Load only parses the
 * authored paths into paths_; the next SetLayer looks them up below this object and moves them
 * into ShapeBlock, which it then walks on each call.
 */
#include "tower/CylinderShapeBlockData.h"

#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>

void CylinderShapeBlockData::SetLayer(int32_t layer) {
  ResolvePaths();
  for (auto& [from, piece] : ShapeBlock) {
    const bool show = layer >= from;
    if (piece != nullptr && piece->activeSelf() != show) piece->SetActive(show);
  }
}

void CylinderShapeBlockData::Load(const nlohmann::json& desc) {
  std::multimap<int32_t, std::string> read;
  const nlohmann::json blocks = gf::json_fields::Value(desc, "ShapeBlock", nlohmann::json::object());
  if (!blocks.is_object()) {
    gf::log::Warn("CylinderShapeBlockData: \"ShapeBlock\" should map layer counts to paths");
    return;
  }
  for (const auto& [key, path] : blocks.items()) {
    // The whole key must be a number: "4" is taken, while "4a" and an empty key are refused.
    int32_t from = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), from);
    if (ec != std::errc() || end != key.data() + key.size()) {
      gf::log::Error("CylinderShapeBlockData: \"{0}\" is no layer count; the piece is skipped",
                     key);
      continue;
    }
    if (!path.is_string()) {
      gf::log::Error("CylinderShapeBlockData: piece {0} has no path; it is skipped", key);
      continue;
    }
    read.emplace(from, path.get<std::string>());
  }
  paths_ = std::move(read);
}

void CylinderShapeBlockData::ResolvePaths() {
  for (const auto& [from, path] : paths_) {
    gf::GameObject* piece = gameObject().Find(path);
    if (piece == nullptr) {
      gf::log::Error("{0} has no decoration piece \"{1}\"", gameObject().name(), path);
      continue;
    }
    ShapeBlock.emplace(from, piece);
  }
  // Without this, each SetLayer would add the same pieces to the multimap again. A path that was
  // not found goes too, so it is logged once and not retried.
  paths_.clear();
}
