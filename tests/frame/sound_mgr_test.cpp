/*
 * Checks that sound settings survive a restart, that stored volumes are brought into range, and
 * that hit pitch follows the ball level. Settings pass from SoundMgr into the key-value store and
 * are read back when a new instance is made, so a scene reset has to come before the next Instance
 * call.
 */
#include "frame/SoundMgr.h"

#include "persistence/LocalSave.h"
#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "support/FreshGameTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class SoundMgrTest : public FreshGameTest {};

// A new game process: the scene and the audio service start over, the save stays on disk.
SoundMgr& RestartWith(const std::filesystem::path& db) {
  gf::KeyValueStore::Get().Close();
  gf::Scene::Get().Reset();
  // The output goes back to its defaults, so a muted output after a restart can come only from the
  // loaded setting.
  gf::audio::SetVolume(1.0f);
  gf::audio::SetMuted(false);
  EXPECT_TRUE(gf::KeyValueStore::Get().Open(db));
  return SoundMgr::Instance();
}

TEST_F(SoundMgrTest, VolumeAndMuteAreSavedAndComeBackAfterARestart) {
  TempDir dir;
  SoundMgr& first = RestartWith(dir / "save.db");
  EXPECT_FLOAT_EQ(first.Volume(), SoundMgr::DefaultVolume);
  EXPECT_FALSE(first.Muted());
  first.SetVolume(0.3f);
  first.SetMuted(true);
  EXPECT_TRUE(gf::audio::Muted()) << "the setting reaches the output at once";
  ASSERT_TRUE(gf::KeyValueStore::Get().SaveAll());

  SoundMgr& second = RestartWith(dir / "save.db");
  EXPECT_FLOAT_EQ(second.Volume(), 0.3f);
  EXPECT_TRUE(second.Muted());
  EXPECT_TRUE(gf::audio::Muted());
  // Saves the opposite value as well, so the third start shows that false is stored too.
  second.SetMuted(false);
  ASSERT_TRUE(gf::KeyValueStore::Get().SaveAll());
  EXPECT_FALSE(RestartWith(dir / "save.db").Muted());
}

// A save edited by hand or imported may hold any number: the output gets a volume it can use.
TEST_F(SoundMgrTest, AStoredVolumeOutOfRangeIsHeldToIt) {
  struct Case {
    float stored;
    float expected;
  };
  for (const Case c : {Case{7.0f, 1.0f}, Case{-2.0f, 0.0f}, Case{0.45f, 0.45f}}) {
    SCOPED_TRACE(c.stored);
    gf::Scene::Get().Reset();
    LocalSave::SetFloat(SoundMgr::VolumeKey, c.stored);
    EXPECT_FLOAT_EQ(SoundMgr::Instance().Volume(), c.expected);
  }
}

TEST(SoundMgrPitch, HitsRiseWithTheBallLevelWithinTwoOctaves) {
  EXPECT_FLOAT_EQ(SoundMgr::HitPitch(1), 1.0f);
  float previous = 0.0f;
  // Starts below level 1 and runs far above it. Two octaves are two doublings, from 1 to 4, and
  // the small margin absorbs float rounding.
  for (int level = -3; level <= 40; ++level) {
    SCOPED_TRACE(level);
    const float pitch = SoundMgr::HitPitch(level);
    EXPECT_GE(pitch, previous);
    EXPECT_LE(pitch, 4.0f + 1e-5f);
    previous = pitch;
  }
  // A flat pitch would pass the loop, so this asks for a real rise.
  EXPECT_GT(SoundMgr::HitPitch(11), SoundMgr::HitPitch(5));
}

}  // namespace
