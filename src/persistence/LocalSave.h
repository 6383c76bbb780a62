// The game's facade over the device's key-value store. Every reader supplies a default, which
// it gets for a missing key and for a key holding another type. Booleans are ints, 1 for true.
#pragma once

#include <string>
#include <string_view>

class LocalSave {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  // True only when the stored int is exactly 1.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);
  static bool HasKey(std::string_view key);
  // Flushes the store to disk.
  static void SaveAll();
  static void DeleteAll();
};
