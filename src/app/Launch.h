// The entry behaviour: the engine calls it at creation, before the first frame, every frame,
// after every frame, on focus changes and on quit. It brings the managers up in a fixed order
// and drives the game machine.
#pragma once

#include "frame/SingletonBehavior.h"

class Launch : public SingletonBehavior<Launch> {
 public:
  // Sends SaveGame so that listeners write what they keep in memory, then flushes the store.
  static void SaveData();

 protected:
  // Replaces the base creation step: the entry behaviour runs no duplicate check.
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;
};
