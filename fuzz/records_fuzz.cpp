// The records the game reads back from the save, through the readers the game uses: the first
// byte picks the record, the rest is the stored text. Whatever the text, the reader falls back
// or reads a value that, written again, reads back the same.
#include "FuzzCheck.h"
#include "economy/CurrencyInfo.h"
#include "gears/GearStoneItem.h"
#include "gears/GearStoneMgr.h"
#include "gears/GearWorldInfo.h"
#include "platform/DateTime.h"
#include "platform/KeyValueStore.h"
#include "tower/CylinderWorldInfoW1.h"

#include <cmath>

namespace {

// The readers use the process-wide store, so it is emptied for each input; otherwise a key from an
// earlier input could change the result and a crash would not repeat.
gf::KeyValueStore& FreshStore() {
  gf::KeyValueStore& store = gf::KeyValueStore::Get();
  store.DeleteAll();
  return store;
}

// Order counts: gears are compared index by index, after the size check that keeps b in range.
bool SameGears(const GearWorldInfo& a, const GearWorldInfo& b) {
  if (a.gearInfos.size() != b.gearInfos.size()) return false;
  for (size_t i = 0; i < a.gearInfos.size(); ++i) {
    const GearInfo& x = *a.gearInfos[i];
    const GearInfo& y = *b.gearInfos[i];
    if (x.GearType != y.GearType || x.LV != y.LV || !(x.PosIndex == y.PosIndex)) return false;
  }
  return true;
}

// The raw text is not what gets compared, since a reader may fall back on bad text. What first
// made of it is saved, and second must read the same.
void GearList(std::string_view text) {
  FreshStore().Set("World_0_SAVEKEY", std::string(text));
  GearWorldInfo first(0);
  first.Save();
  const GearWorldInfo second(0);
  fuzz::Check(SameGears(first, second), "a gear list reads back otherwise");
}

// A null item means the text was refused, which is a fine outcome. Once accepted, the offer must
// survive saving. The price is compared exactly, so a NaN price would fail too.
void Offer(std::string_view text) {
  const std::string key = GearStoneMgr::GetGearStoneItem_SAVE_KEY(0, 0);
  FreshStore().Set(key, std::string(text));
  const auto item = GearStoneMgr::GetGearStoneItem(0, 0);
  if (!item) return;
  GearStoneMgr::SaveGearStoneItem(*item, 0, 0);
  const auto again = GearStoneMgr::GetGearStoneItem(0, 0);
  fuzz::Check(again != nullptr, "a valid offer, saved again, is no offer");
  const GearInfoWithPrice a = item->ToSaved();
  const GearInfoWithPrice b = again->ToSaved();
  fuzz::Check(a.GearType == b.GearType && a.LV == b.LV && a.price == b.price,
              "an offer reads back otherwise");
}

void PropList(std::string_view text) {
  FreshStore().Set("World_0_CylinderProp_SAVEKEY", std::string(text));
  const CylinderWorldInfoW1 first(0);
  first.SavePropInfos();
  const CylinderWorldInfoW1 second(0);
  const auto a = first.PropInfos();
  const auto b = second.PropInfos();
  // Check aborts on a mismatch, so b[i] below stays in range.
  fuzz::Check(a.size() == b.size(), "a prop list reads back otherwise");
  for (size_t i = 0; i < a.size(); ++i) {
    fuzz::Check(a[i].propType == b[i].propType && a[i].belong == b[i].belong,
                "a prop reads back otherwise");
  }
}

void Cash(std::string_view text) {
  FreshStore().Set("0_Gold", std::string(text));
  const CurrencyInfo wallet(0);
  fuzz::Check(std::isfinite(wallet.Gold()), "a balance that is no number");
  const std::string written = CurrencyInfo::FormatGold(wallet.Gold());
  double back = 0.0;
  fuzz::Check(CurrencyInfo::ParseGold(written, back), "a written balance does not read");
  // Compared as text, not as doubles: the first writing may round the balance, but writing the
  // value read back must change nothing more.
  fuzz::Check(CurrencyInfo::FormatGold(back) == written, "a balance reads back otherwise");
}

// Works on the text alone, without the store; a text that does not parse ends the test.
void Date(std::string_view text) {
  const auto date = gf::ParseGeneralDateTime(text);
  if (!date) return;
  const std::string written = gf::FormatGeneralDateTime(*date);
  const auto back = gf::ParseGeneralDateTime(written);
  fuzz::Check(back && gf::FormatGeneralDateTime(*back) == written, "a date reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  // Opened once for the process; FreshStore empties it between inputs.
  gf::KeyValueStore::Get().OpenInMemory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no record to pick. A single byte is enough and tests its reader
  // with empty text.
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  // Any byte picks a reader: 7 gives 7 % 5 = 2, the prop list. Renumbering the cases changes what
  // saved inputs test.
  switch (data[0] % 5) {
    case 0: GearList(text); break;
    case 1: Offer(text); break;
    case 2: PropList(text); break;
    case 3: Cash(text); break;
    default: Date(text); break;
  }
  return 0;
}
