/*
 * Covers the JSON form of a store, both taken from a live store and read straight from a closed
 * save file. The round trip fills one in-memory store with awkward texts, imports its dumped
 * document into a second store, and compares the two documents as well as the single values. The
 * file tests share a fixture with a directory of its own, and check what ExportFile returns, which
 * error text it gives and what it leaves on disk.
 */
#include "platform/KeyValueStore.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using gf::KeyValueStore;

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Texts that JSON cannot carry as they are (bad lead, overlong, surrogate, above U+10FFFF, cut
// short), one that only looks like the escape, and plain UTF-8 that must stay readable; each as a
// key and as a value. A NUL byte is fine in a value.
TEST(KeyValueStoreJson, TextThatIsNotUtf8ExportsAsHexAndImportsBack) {
  const std::string texts[] = {"\xff", "a\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82",
                               "bytes:6162", "€ 𝄞"};
  // The length is passed because the constructor from a plain literal would stop at the NUL; three
  // letters, the zero byte and two letters make 6.
  const std::string nul("nul\0in", 6);
  KeyValueStore store;
  store.OpenInMemory();
  for (size_t i = 0; i < std::size(texts); ++i) {
    store.Set(texts[i], texts[i]);
    store.Set("value " + std::to_string(i), texts[i]);
  }
  store.Set("nul", nul);
  const nlohmann::ordered_json doc = store.Export();
  EXPECT_EQ(doc.at("bytes:ff"), (nlohmann::ordered_json{{"type", "bytes"}, {"value", "ff"}}));
  // This key is valid UTF-8, yet unescaped it would be imported as "ab", so it is escaped as well:
  // 62797465733a spells "bytes:" and 36313632 spells "6162".
  EXPECT_TRUE(doc.contains("bytes:62797465733a36313632"));
  EXPECT_EQ(doc.at("€ 𝄞").at("value"), "€ 𝄞");
  EXPECT_EQ(doc.at("nul").at("type"), "string");

  KeyValueStore target;
  target.OpenInMemory();
  std::string error;
  // dump() throws on a string that is not valid UTF-8, so getting through it also shows that no
  // raw byte was left in the document.
  ASSERT_TRUE(target.Import(nlohmann::json::parse(doc.dump()), error)) << error;
  EXPECT_EQ(target.Export(), doc);
  for (size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(target.GetString(texts[i]), texts[i]);
    EXPECT_EQ(target.GetString("value " + std::to_string(i)), texts[i]);
  }
  EXPECT_EQ(target.GetString("nul"), nul);
}

class ExportFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Initialised from dir, so it has to stay declared after it.
  std::filesystem::path file = dir / "save.db";
};

TEST_F(ExportFileTest, ReadsASaveWithoutChangingIt) {
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  store.Set("Gold", std::string("12"));
  store.Set("CountMinute", int32_t{3});
  // SaveAll is not called, so Close is what brings both values into the file.
  store.Close();

  std::string error;
  const auto doc = KeyValueStore::ExportFile(file, error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->dump(), R"({"CountMinute":{"type":"int","value":3},"Gold":{"type":"string","value":"12"}})");
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.Export(), *doc);
}

TEST_F(ExportFileTest, AMissingOrDamagedSaveIsReportedAndLeftWhereItIs) {
  std::string error;
  EXPECT_FALSE(KeyValueStore::ExportFile(file, error));
  EXPECT_EQ(error, "there is no save at " + file.string());

  const std::string garbage(4096, 'x');
  std::ofstream(file, std::ios::binary) << garbage;
  EXPECT_FALSE(KeyValueStore::ExportFile(file, error));
  EXPECT_EQ(error, file.string() + " cannot be read (file is not a database)");
  EXPECT_EQ(ReadBytes(file), garbage);
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1u);  // nothing moved aside, nothing new
}

}  // namespace
