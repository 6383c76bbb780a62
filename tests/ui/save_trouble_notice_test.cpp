#include "ui/SaveTroubleNotice.h"

#include "platform/KeyValueStore.h"
#include "support/FreshGameTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using SaveTroubleNoticeTest = FreshGameTest;

// The notice follows the store: shown from the first failed commit (here another connection's
// write lock), hidden again once a commit works.
TEST_F(SaveTroubleNoticeTest, ShowsWhileTheStoreCannotSave) {
  TempDir dir;
  gf::KeyValueStore& store = gf::KeyValueStore::Get();
  ASSERT_TRUE(store.Open(dir / "save.db"));
  SaveTroubleNotice* notice = SaveTroubleNotice::Create();
  notice->Update(0.016f);
  EXPECT_FALSE(notice->Shown());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "save.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.Set("gold", int32_t{1});
  EXPECT_FALSE(store.SaveAll());
  notice->Update(0.016f);
  EXPECT_TRUE(notice->Shown());

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store.SaveAll());
  notice->Update(0.016f);
  EXPECT_FALSE(notice->Shown());
  store.OpenInMemory();
}

}  // namespace
