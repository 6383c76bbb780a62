/*
 * Sums clip voices into stereo floats and thins sounds that start too often. Play checks a request
 * against its clip's limits, then fills a voice; Mix steps each busy voice through its samples
 * with linear interpolation and frees it at the end. Both use clock_, which moves on only in Mix,
 * so a clip's minimum gap does not pass while nothing is mixed.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace gf::audio {

Mixer::Mixer(int sampleRate, int voiceLimit)
    : sampleRate_(std::max(1, sampleRate)), voices_(static_cast<size_t>(std::max(1, voiceLimit))) {}

int Mixer::AddClip(std::vector<float> samples, ClipLimits limits) {
  clips_.push_back({std::move(samples), limits, -1});
  return static_cast<int>(clips_.size()) - 1;
}

Mixer::Voice* Mixer::FreeVoice() {
  Voice* best = nullptr;
  double bestLeft = 0.0;
  for (Voice& v : voices_) {
    if (v.clip < 0) return &v;
    // Time left in output frames, not samples: 1000 samples at step 2 end after 500 frames, before
    // 600 samples at step 1.
    const double left = (double(clips_[size_t(v.clip)].samples.size()) - v.position) / v.step;
    if (best == nullptr || left < bestLeft) {
      best = &v;
      bestLeft = left;
    }
  }
  return best;
}

bool Mixer::Play(int clip, float gain, float pitch) {
  // The negated test also refuses a NaN pitch; a step of 0 would never reach the clip's end.
  if (clip < 0 || clip >= static_cast<int>(clips_.size()) || !(pitch > 0.0f)) return false;
  Clip& c = clips_[size_t(clip)];
  if (c.samples.empty()) return false;
  const int64_t gap = static_cast<int64_t>(std::lround(c.limits.minGapSeconds * float(sampleRate_)));
  // At least one frame must pass, so a clip starts at most once between two mixes even with a gap
  // of 0. At 48000 Hz, 0.03 s is 1440 frames.
  if (c.lastStart >= 0 && clock_ - c.lastStart < std::max<int64_t>(gap, 1)) return false;
  const auto playing = std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip == clip; });
  if (playing >= c.limits.maxVoices) return false;
  Voice* v = FreeVoice();
  *v = Voice{clip, 0.0, pitch, std::clamp(gain, 0.0f, 4.0f)};
  c.lastStart = clock_;
  return true;
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + size_t(std::max(0, frames)) * 2, 0.0f);
  for (Voice& v : voices_) {
    if (v.clip < 0) continue;
    const std::vector<float>& s = clips_[size_t(v.clip)].samples;
    for (int i = 0; i < frames; ++i) {
      const size_t at = static_cast<size_t>(v.position);
      // Interpolation reads the next sample too, so a voice ends on reaching the last one.
      if (at + 1 >= s.size()) {
        v.clip = -1;
        break;
      }
      const float t = static_cast<float>(v.position - double(at));
      const float x = (s[at] + (s[at + 1] - s[at]) * t) * v.gain;
      out[2 * i] += x;
      out[2 * i + 1] += x;
      v.position += v.step;
    }
  }
  const float master = muted_ ? 0.0f : volume_;
  // Loud moments bend softly instead of clipping.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::tanh(out[i] * master);
  clock_ += std::max(0, frames);
}

// std::clamp would let NaN through and spoil the whole output, so a volume that is not finite
// becomes 1.
void Mixer::SetVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

int Mixer::ActiveVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip >= 0; }));
}

}  // namespace gf::audio
