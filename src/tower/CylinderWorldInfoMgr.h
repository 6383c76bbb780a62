// The towers of all worlds, made on first use and kept for the run. It keeps the current
// world's prop list in step with the prop messages (heard between InitMsg and ClearMsg, that is
// while the player is in the playing state) and writes it once at the end of a frame that
// changed it; it also runs down the prop cooldowns of every world each frame.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "tower/CylinderWorldInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>

class CylinderWorldInfoMgr : public Singleton<CylinderWorldInfoMgr> {
 public:
  // Cooldowns shorter than this are not worth keeping across a world switch.
  static constexpr float MinKeptPropCD = 3.0f;  // seconds

  // Records are made on first use; nothing to prepare.
  void Init() {}
  // Start / stop hearing SendType::PropAdd and SendType::PropRemove.
  void InitMsg();
  void ClearMsg();
  // Once per frame while playing: runs down the kept cooldowns of every world.
  void Update();
  // After every frame: writes the current world's prop list if a message changed it.
  void LateUpdate();

  // The record of WorldIndex, of the variant for its world type.
  CylinderWorldInfo& GetCylinderWorldInfo(int32_t WorldIndex);
  CylinderWorldInfo& GetCurWorldInfo();
  // Adds a layer to the current world's tower (saved, UnlockCylineder sent), then asks for an
  // interstitial advert. The caller has taken the price.
  void CurWorldAddCylinder();

  // Before leaving the current world: keeps (cylinder order, seconds left) of every live prop
  // whose cooldown is above MinKeptPropCD, replacing what was kept before.
  void LogPropTime(std::span<const std::pair<int32_t, float>> livePropCDs);

  void OnPropAdd(const MsgArgs& objs);
  void OnPropRemove(const MsgArgs& objs);

  std::map<int32_t, std::unique_ptr<CylinderWorldInfo>> CylinderWorldInfos;
  // The current world's prop list must be written at the end of the frame.
  bool NeedSave = false;
};
