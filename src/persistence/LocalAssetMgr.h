// Finds the game's packaged resources by folder and name: reference tables as text, window and
// object templates. Every loader logs an error naming the path when nothing is there, and
// returns nothing.
#pragma once

#include "frame/Singleton.h"
#include "persistence/TextAsset.h"

#include <functional>
#include <string_view>

namespace gf {
class Template;
}

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
 public:
  static constexpr std::string_view basic_refdata = "refdata/";
  static constexpr std::string_view basic_ui = "ui/";

  // Reads "refdata/<name>.txt" and calls back with it, or with nullptr when it is missing.
  void Load_RefData(std::string_view name, const std::function<void(const TextAsset*)>& callback);
  // The window template "ui/Win_<name>".
  const gf::Template* Load_UI(std::string_view name);
  // The object template at path ("PropItem/ItemGear").
  const gf::Template* LoadTemplate(std::string_view path);
  // The object template "ui/<name>" (close buttons, masks).
  const gf::Template* LoadUITemplate(std::string_view name);
};
