#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using gf::audio::ClipLimits;
using gf::audio::Mixer;

constexpr int kRate = 1000;  // one frame a millisecond keeps the gaps readable

std::vector<float> Constant(size_t frames, float value = 0.5f) { return std::vector<float>(frames, value); }

// Mixes frames and returns the left channel.
std::vector<float> MixLeft(Mixer& mixer, int frames) {
  std::vector<float> out(size_t(frames) * 2);
  mixer.Mix(out.data(), frames);
  std::vector<float> left;
  for (int i = 0; i < frames; ++i) left.push_back(out[size_t(2 * i)]);
  return left;
}

TEST(Mixer, NeverPlaysMoreThanItsVoicesAndTakesTheVoiceNearestItsEnd) {
  Mixer mixer(kRate, 3);
  const int longClip = mixer.AddClip(Constant(1000), {8, 0.0f});
  const int shortClip = mixer.AddClip(Constant(100), {8, 0.0f});
  const int other = mixer.AddClip(Constant(1000), {8, 0.0f});
  EXPECT_TRUE(mixer.Play(longClip, 1.0f, 1.0f));
  EXPECT_TRUE(mixer.Play(shortClip, 1.0f, 1.0f));
  EXPECT_TRUE(mixer.Play(other, 1.0f, 1.0f));
  EXPECT_EQ(mixer.ActiveVoices(), 3);
  MixLeft(mixer, 10);
  // Full: the fourth sound is heard, in place of the short clip, which had the least left.
  const int fourth = mixer.AddClip(Constant(1000), {8, 0.0f});
  EXPECT_TRUE(mixer.Play(fourth, 1.0f, 1.0f));
  EXPECT_EQ(mixer.ActiveVoices(), 3);
  MixLeft(mixer, 200);
  EXPECT_EQ(mixer.ActiveVoices(), 3) << "the short clip would have ended by now, freeing a voice";
}

TEST(Mixer, ThinsACrowdOfTheSameSound) {
  Mixer mixer(kRate, 16);
  const int hit = mixer.AddClip(Constant(500), {3, 0.03f});
  // Ten balls landing on one frame: one sound.
  int started = 0;
  for (int i = 0; i < 10; ++i) started += mixer.Play(hit, 1.0f, 1.0f) ? 1 : 0;
  EXPECT_EQ(started, 1);
  // Within the gap: still thinned; after it: heard again.
  MixLeft(mixer, 29);
  EXPECT_FALSE(mixer.Play(hit, 1.0f, 1.0f));
  MixLeft(mixer, 1);
  EXPECT_TRUE(mixer.Play(hit, 1.0f, 1.0f));
  MixLeft(mixer, 30);
  EXPECT_TRUE(mixer.Play(hit, 1.0f, 1.0f));
  // The clip's own cap of three voices holds while the others have voices to spare.
  MixLeft(mixer, 30);
  EXPECT_FALSE(mixer.Play(hit, 1.0f, 1.0f));
  EXPECT_EQ(mixer.ActiveVoices(), 3);
  // Other sounds are not thinned by it.
  const int merge = mixer.AddClip(Constant(100), {2, 0.05f});
  EXPECT_TRUE(mixer.Play(merge, 1.0f, 1.0f));
}

TEST(Mixer, PitchShortensTheSoundAndMuteSilencesIt) {
  Mixer mixer(kRate, 4);
  const int clip = mixer.AddClip(Constant(101), {4, 0.0f});
  ASSERT_TRUE(mixer.Play(clip, 1.0f, 2.0f));
  const std::vector<float> first = MixLeft(mixer, 60);
  EXPECT_GT(first[0], 0.3f);
  EXPECT_EQ(mixer.ActiveVoices(), 0) << "an octave up plays 100 frames in 50";
  EXPECT_FLOAT_EQ(first[55], 0.0f);

  mixer.SetMuted(true);
  ASSERT_TRUE(mixer.Play(clip, 1.0f, 1.0f));
  const std::vector<float> muted = MixLeft(mixer, 50);
  EXPECT_TRUE(std::all_of(muted.begin(), muted.end(), [](float s) { return s == 0.0f; }));
  mixer.SetMuted(false);
  EXPECT_GT(MixLeft(mixer, 1)[0], 0.3f) << "a muted voice runs on and is heard once unmuted";

  mixer.SetVolume(0.0f);
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.0f);
}

TEST(Mixer, RefusesWhatItCannotPlay) {
  Mixer mixer(kRate, 2);
  const int empty = mixer.AddClip({}, {});
  const int clip = mixer.AddClip(Constant(10), {});
  EXPECT_FALSE(mixer.Play(empty, 1.0f, 1.0f));
  EXPECT_FALSE(mixer.Play(clip + 1, 1.0f, 1.0f));
  EXPECT_FALSE(mixer.Play(-1, 1.0f, 1.0f));
  EXPECT_FALSE(mixer.Play(clip, 1.0f, 0.0f));
  EXPECT_FALSE(mixer.Play(clip, 1.0f, std::nanf("")));
  mixer.SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(mixer.Volume(), 1.0f);
  mixer.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(mixer.Volume(), 1.0f);
}

// Every sound the game makes is short, audible, and never clips on its own.
TEST(SoundBank, EverySoundIsShortAudibleAndInRange) {
  for (int s = 0; s < gf::audio::kSoundCount; ++s) {
    SCOPED_TRACE(s);
    const std::vector<float> samples = gf::audio::MakeSound(gf::audio::Sound(s), 48000);
    ASSERT_FALSE(samples.empty());
    EXPECT_LE(samples.size(), size_t(48000 / 2));
    float peak = 0.0f;
    for (float x : samples) peak = std::max(peak, std::abs(x));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GE(gf::audio::LimitsOf(gf::audio::Sound(s)).maxVoices, 1);
  }
}

}  // namespace
