// The game's sounds, synthesised: short enveloped tones and noise, bright for rewards, soft for
// the interface, so a busy board sounds like a machine rather than an alarm.
#include "platform/audio/Sound.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace gf::audio {
namespace {

constexpr float kTau = 6.28318530718f;

struct Writer {
  int rate;
  std::vector<float> out;

  Writer(int sampleRate, float seconds) : rate(sampleRate), out(size_t(float(sampleRate) * seconds), 0.0f) {}

  // A tone gliding from f0 to f1 Hz, starting at t0 s for len s, with a short attack and an
  // exponential decay of time constant tau s; h2 is the strength of its second harmonic.
  void Tone(float t0, float len, float f0, float f1, float amp, float tau, float h2 = 0.0f) {
    float phase = 0.0f;
    const size_t begin = size_t(t0 * float(rate));
    const size_t count = size_t(len * float(rate));
    for (size_t i = 0; i < count && begin + i < out.size(); ++i) {
      const float t = float(i) / float(rate);
      const float f = f0 + (f1 - f0) * (t / len);
      phase += kTau * f / float(rate);
      const float attack = std::min(1.0f, t / 0.002f);
      const float env = attack * std::exp(-t / tau);
      out[begin + i] += amp * env * (std::sin(phase) + h2 * std::sin(2.0f * phase));
    }
  }

  // Noise through a one-pole low-pass (smoothing in (0, 1]: smaller is darker), decaying by tau.
  void Noise(float t0, float len, float amp, float tau, float smoothing, float swell = 0.0f) {
    uint32_t seed = 0x9e3779b9u;
    float low = 0.0f;
    const size_t begin = size_t(t0 * float(rate));
    const size_t count = size_t(len * float(rate));
    for (size_t i = 0; i < count && begin + i < out.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      const float white = float(seed >> 8) / float(1u << 23) - 1.0f;
      low += smoothing * (white - low);
      const float t = float(i) / float(rate);
      // swell > 0 rises before it falls: a whoosh rather than a click.
      const float env = swell > 0.0f ? std::sin(3.14159265f * std::min(1.0f, t / len)) : std::exp(-t / tau);
      out[begin + i] += amp * env * low;
    }
  }
};

}  // namespace

std::vector<float> MakeSound(Sound sound, int sampleRate) {
  switch (sound) {
    case Sound::Tick: {
      Writer w(sampleRate, 0.025f);
      w.Noise(0.0f, 0.025f, 0.5f, 0.002f, 0.6f);
      w.Tone(0.0f, 0.025f, 2400.0f, 2200.0f, 0.25f, 0.004f);
      return w.out;
    }
    case Sound::Hit: {
      Writer w(sampleRate, 0.16f);
      w.Tone(0.0f, 0.16f, 880.0f, 870.0f, 0.45f, 0.045f, 0.3f);
      w.Noise(0.0f, 0.01f, 0.15f, 0.002f, 0.8f);
      return w.out;
    }
    case Sound::Merge: {
      Writer w(sampleRate, 0.36f);
      w.Tone(0.0f, 0.2f, 659.0f, 659.0f, 0.4f, 0.08f, 0.25f);
      w.Tone(0.08f, 0.28f, 988.0f, 988.0f, 0.45f, 0.1f, 0.25f);
      w.Noise(0.0f, 0.02f, 0.2f, 0.004f, 0.5f);
      return w.out;
    }
    case Sound::Purchase: {
      Writer w(sampleRate, 0.24f);
      w.Tone(0.0f, 0.06f, 300.0f, 600.0f, 0.4f, 0.03f);
      w.Tone(0.05f, 0.19f, 1047.0f, 1047.0f, 0.35f, 0.06f, 0.2f);
      return w.out;
    }
    case Sound::Cash: {
      Writer w(sampleRate, 0.3f);
      const std::array<float, 3> notes{1319.0f, 1760.0f, 2093.0f};
      for (size_t i = 0; i < notes.size(); ++i) w.Tone(0.04f * float(i), 0.18f, notes[i], notes[i], 0.25f, 0.05f, 0.15f);
      return w.out;
    }
    case Sound::Layer: {
      Writer w(sampleRate, 0.5f);
      w.Tone(0.0f, 0.3f, 120.0f, 80.0f, 0.6f, 0.08f);
      w.Noise(0.0f, 0.05f, 0.3f, 0.015f, 0.15f);
      w.Tone(0.1f, 0.4f, 330.0f, 660.0f, 0.3f, 0.15f, 0.2f);
      return w.out;
    }
    case Sound::WindowOpen: {
      Writer w(sampleRate, 0.14f);
      w.Noise(0.0f, 0.14f, 0.25f, 0.0f, 0.08f, 1.0f);
      w.Tone(0.0f, 0.14f, 420.0f, 700.0f, 0.15f, 0.06f);
      return w.out;
    }
    case Sound::WindowClose: {
      Writer w(sampleRate, 0.12f);
      w.Noise(0.0f, 0.12f, 0.25f, 0.0f, 0.08f, 1.0f);
      w.Tone(0.0f, 0.12f, 620.0f, 380.0f, 0.15f, 0.05f);
      return w.out;
    }
  }
  return {};
}

ClipLimits LimitsOf(Sound sound) {
  switch (sound) {
    case Sound::Tick: return {2, 0.03f};
    // Balls land in crowds: a few voices and a short gap keep the tower a patter, not a roar.
    case Sound::Hit: return {6, 0.03f};
    case Sound::Merge: return {2, 0.05f};
    case Sound::Purchase: return {2, 0.05f};
    case Sound::Cash: return {2, 0.08f};
    case Sound::Layer: return {1, 0.2f};
    case Sound::WindowOpen:
    case Sound::WindowClose: return {1, 0.05f};
  }
  return {};
}

}  // namespace gf::audio
