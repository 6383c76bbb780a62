// The game's sound: a behaviour on the entry object that plays the sounds platform/audio makes
// (the desktop window hears them, headless runs are silent), answers the game's events with
// them, and keeps the player's volume and mute in the save.
//
//   SoundMgr::PlaySound(gf::audio::Sound::Purchase);
//   SoundMgr::PlayHit(ball.GetLV());
#pragma once

#include "frame/MsgArgs.h"
#include "frame/SingletonBehavior.h"
#include "platform/audio/Sound.h"

#include <cstdint>
#include <string_view>

class SoundMgr : public SingletonBehavior<SoundMgr> {
 public:
  static constexpr std::string_view VolumeKey = "SoundVolume";
  static constexpr std::string_view MuteKey = "SoundMute";
  static constexpr float DefaultVolume = 0.8f;

  // Applies the saved volume and mute, and listens to merges, purchases, layers and areas.
  void Awake() override;
  void OnDestroy() override;

  // Nothing while no SoundMgr lives (tests of single managers), so callers need not check.
  static void PlaySound(gf::audio::Sound sound, float pitch = 1.0f, float gain = 1.0f);
  // A ball on a cylinder, higher for a higher ball level (up to two octaves, on a pentatonic
  // scale so crowds of hits stay in tune).
  static void PlayHit(int32_t level);
  static float HitPitch(int32_t level);

  // Volume in [0, 1] and mute, each saved when set.
  float Volume() const;
  void SetVolume(float volume);
  bool Muted() const;
  void SetMuted(bool muted);

 private:
  void OnMerge(const MsgArgs& args);
  void OnHasBuyOne(const MsgArgs& args);
  void OnNewPlace(const MsgArgs& args);
  void OnPurchaseSuccess(const MsgArgs& args);

  bool listening_ = false;
};
