/*
 * Turns game messages and direct calls into sounds, and keeps volume and mute in step with the
 * save. Awake loads both settings and registers the message handlers; OnDestroy removes the same
 * set, so the two lists must match. The setters apply a value to the audio layer first and then
 * store it.
 */
#include "frame/SoundMgr.h"

#include "frame/Send.h"
#include "persistence/LocalSave.h"
#include "platform/audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using gf::audio::Sound;

template <void (SoundMgr::*Method)(const MsgArgs&)>
BroadcastCallBack Handler(SoundMgr* self) {
  return BroadcastCallBack::Of<Method>(self);
}

}  // namespace

void SoundMgr::Awake() {
  // A duplicate stops here with listening_ still false, so its OnDestroy leaves the bus alone.
  if (!CheckInstance()) return;
  gf::audio::SetVolume(LocalSave::GetFloat(VolumeKey, DefaultVolume));
  gf::audio::SetMuted(LocalSave::GetBool(MuteKey, false));
  Send::RegisterMsg(SendType::Merge, Handler<&SoundMgr::OnMerge>(this));
  Send::RegisterMsg(SendType::HasBuyOne, Handler<&SoundMgr::OnHasBuyOne>(this));
  Send::RegisterMsg(SendType::UnlockCylineder, Handler<&SoundMgr::OnNewPlace>(this));
  Send::RegisterMsg(SendType::AreaUnlock, Handler<&SoundMgr::OnNewPlace>(this));
  Send::RegisterMsg(SendType::PurchaseSuccess, Handler<&SoundMgr::OnPurchaseSuccess>(this));
  listening_ = true;
}

void SoundMgr::OnDestroy() {
  if (listening_) {
    Send::UnregisterMsg(SendType::Merge, Handler<&SoundMgr::OnMerge>(this));
    Send::UnregisterMsg(SendType::HasBuyOne, Handler<&SoundMgr::OnHasBuyOne>(this));
    Send::UnregisterMsg(SendType::UnlockCylineder, Handler<&SoundMgr::OnNewPlace>(this));
    Send::UnregisterMsg(SendType::AreaUnlock, Handler<&SoundMgr::OnNewPlace>(this));
    Send::UnregisterMsg(SendType::PurchaseSuccess, Handler<&SoundMgr::OnPurchaseSuccess>(this));
  }
  // The base call clears the static instance, after which PlaySound does nothing.
  SingletonBehavior<SoundMgr>::OnDestroy();
}

void SoundMgr::PlaySound(Sound sound, float pitch, float gain) {
  // The audio call takes gain before pitch, the reverse of this function's parameters.
  if (HasInstance()) gf::audio::Play(sound, gain, pitch);
}

float SoundMgr::HitPitch(int32_t level) {
  static constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
  // Levels below 1 sound like level 1 and those above 11 like level 11. Level 8 gives step 7,
  // which is note 4 plus one octave, 16 semitones, a factor of about 2.52; level 11 gives 24
  // semitones, exactly 4.
  const int step = std::clamp(level - 1, 0, 10);
  const int semitones = kPentatonic[size_t(step % 5)] + 12 * (step / 5);
  return std::exp2(float(semitones) / 12.0f);
}

void SoundMgr::PlayHit(int32_t level) { PlaySound(Sound::Hit, HitPitch(level), 0.9f); }

float SoundMgr::Volume() const { return gf::audio::Volume(); }

void SoundMgr::SetVolume(float volume) {
  gf::audio::SetVolume(volume);
  // Reads the volume back, so the save holds what the audio layer reports rather than the raw
  // argument.
  LocalSave::SetFloat(VolumeKey, gf::audio::Volume());
}

bool SoundMgr::Muted() const { return gf::audio::Muted(); }

void SoundMgr::SetMuted(bool muted) {
  gf::audio::SetMuted(muted);
  LocalSave::SetBool(MuteKey, muted);
}

void SoundMgr::OnMerge(const MsgArgs&) { PlaySound(Sound::Merge); }
void SoundMgr::OnHasBuyOne(const MsgArgs&) { PlaySound(Sound::Purchase); }
void SoundMgr::OnNewPlace(const MsgArgs&) { PlaySound(Sound::Layer); }
void SoundMgr::OnPurchaseSuccess(const MsgArgs&) { PlaySound(Sound::Cash); }
