// One world's cash wallet. The balance is always a whole number: every write rounds half to
// even and sends SystemSendType::GoldChange with [change, new balance]. The balance is kept as a
// number and written to the save as whole-number text by Save, once a frame when it changed
// (a busy tower changes it a hundred times a frame).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CurrencyInfo {
 public:
  // Save key of a wallet; {0} is the world index ("2_Gold").
  static constexpr std::string_view GOLD = "{0}_Gold";

  // Loads the saved balance; a missing key is 0, text that is no number logs an error and
  // reads as 0 (the text stays in the save until the balance next changes).
  explicit CurrencyInfo(int32_t worldID);

  double Gold() const { return m_gold; }
  // A value that is not finite is refused with an error, so the save never holds one.
  void SetGold(double value);
  void AddCoin(double value) { SetGold(Gold() + value); }
  // Writes the balance to the save when it changed since the last write.
  void Save();

  std::string GoldKey() const;

  // The saved form of a whole-number balance: digits only, no grouping or exponent, rounded to
  // 15 significant digits with the later digits written as 0 (1.234e20 → "123400000000000000000").
  static std::string FormatGold(double value);
  // The same into out, whose buffer is reused.
  static void FormatGold(double value, std::string& out);
  // False (and out = 0) when the text is not a finite number; empty text is 0.
  static bool ParseGold(std::string_view text, double& out);

  const int32_t worldID;

 private:
  double m_gold = 0.0;
  bool unsaved_ = false;
  // The last saved text; its buffer is kept so that saving allocates nothing here.
  std::string text_;
};
