// Each kind of stored text the game parses, damaged, in a save that holds other progress too:
// the game still starts and plays, says which key is damaged, keeps the text aside and leaves the
// rest of the save as it was.
#include "app/Launch.h"
#include "frame/GameStateMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace {

using DamagedRecordsTest = FreshGameTest;

// Progress in a world the damaged keys do not belong to.
const std::pair<const char*, const char*> kOtherProgress[] = {
    {"3_Gold", "777"},
    {"World_3_SAVEKEY", R"({"gearInfos":[{"GearType":1,"LV":4,"PosIndex":{"x":2,"y":0}}]})"},
    {"World_3_CylinderProp_SAVEKEY", R"({"Infos":[{"propType":2,"belong":1}]})"},
    {"GearStoneItem_SAVE_KEY_W3_0", R"({"GearType":1,"LV":2,"price":90})"},
};

TEST_F(DamagedRecordsTest, TheGameStartsKeepsEachDamagedTextAsideAndTheRestOfTheSave) {
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"World_0_SAVEKEY", R"({"gearInfos":[{"GearType":1,"LV":3,"PosIndex":{"x":2)"},
      {"World_0_SAVEKEY", R"({"gearInfos":[{"GearType":1,"LV":3,"PosIndex":{"x":-2147483648,"y":0}}]})"},
      {"GearStoneItem_SAVE_KEY_W0_1", R"({"GearType":7,"LV":2,"price":5})"},
      {"World_0_CylinderProp_SAVEKEY", R"({"Infos":[{"propType":"Split","belong":1}]})"},
      {"0_Gold", "12abc"},
      {"LAST_DATE_TIME", "yesterday-ish"},
      {"OfflineDate", "-9223372036854775808"},
      {"Purchase_AD_TIME", "soon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ResetProcessState();
    UseFakeClock().now = {2025, 3, 7, 10, 30, 0};
    clock_->utcSeconds = 1'741'343'400;
    for (const auto& [key, text] : kOtherProgress) LocalSave::SetString(key, text);
    LocalSave::SetString(c.key, c.text);
    gf::log::ScopedCapture log;
    {
      TestHost host;
      gf::Engine engine(host);
      gf::GameObject::Create("Launch")->AddComponent<Launch>();
      host.Run(engine, 90);
      EXPECT_EQ(GameStateMgr::Instance().CurState(), GameState::Battle);
    }
    EXPECT_EQ(log.Count(std::string(c.key) + " is damaged"), 1);
    const std::vector<std::string> kept =
        gf::KeyValueStore::Get().KeysWithPrefix(std::string(c.key) + ".damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], std::string(c.key) + ".damaged-20250307-103000");
    EXPECT_EQ(LocalSave::GetString(kept[0]), c.text);
    for (const auto& [key, text] : kOtherProgress) EXPECT_EQ(LocalSave::GetString(key), text) << key;
  }
}

}  // namespace
