// The current world's tower on screen: one view per owned cylinder, the layer object with the
// decoration for the layer count, and the button below the tower that buys the next layer
// (dimmed while the cash falls short). Built at battle start, dropped at battle end.
//
// Whenever the game is saved it writes to the log how many contacts the shown cylinders scored
// and the cash they paid.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "tower/CylinderView.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace gf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace gf
class CylinderShapeBlockData;
class CylinderWorldInfo;

class CylinderViewMgr : public Singleton<CylinderViewMgr> {
 public:
  static constexpr std::string_view NewLayerKey = "New layer";  // the buy-layer button's name
  // Layer object, views, buy button, then the listeners.
  void SetUp();
  void SetOff();
  // Views for orders 0 … HasCylineder − 1 and the decoration of the layer count.
  void SetView(const CylinderWorldInfo& worldInfo);
  // Views for the orders the record has beyond the ones shown.
  void AddView(const CylinderWorldInfo& worldInfo);
  // Every model, the button and the layer object back to the pool.
  void ClearView();
  // GoldChange and SaveGame, and the button's click.
  void InitMsg();
  void OnLangChange(const MsgArgs& args);
  void ClearMsg();

  int32_t HasNum() const { return static_cast<int32_t>(cylinderViews.size()); }
  const std::vector<std::unique_ptr<CylinderView>>& CylinderViews() const { return cylinderViews; }
  // The order of the first cylinder within Constant::PropDragDistance of worldPos, else −1.
  int32_t NearPos(glm::vec3 worldPos) const;

  void BuyCyliner();
  void RefreshBuyBtn();
  void OnGoaldChange(const MsgArgs& args);
  void OnSaveGame(const MsgArgs& args);

  gf::GameObject* UnlockNewCylinder = nullptr;  // "NewFloor"
  gf::GameObject* UnBuyBlock = nullptr;         // "Canvas/btnUnlock/unable"
  gf::Text* text = nullptr;                     // "Canvas/btnUnlock/txtCash"
  gf::Text* title = nullptr;                    // "Canvas/btnUnlock/txtTitle", the button's name
  gf::Button* button = nullptr;                 // on "Canvas/btnUnlock"
  int clickToken = 0;                           // the button's listener, 0 while none
  CylinderShapeBlockData* cylinderShapeBlockData = nullptr;
  gf::GameObject* ShapeCylinderRoot = nullptr;  // "ObjLayer_W{type + 1}"

 private:
  // The next layer's price, worked out again only when the world or its cylinder count changes:
  // every payment asks whether the layer is now affordable.
  double NextLayerPrice();

  std::vector<std::unique_ptr<CylinderView>> cylinderViews;
  int32_t pricedWorld_ = -1;
  int32_t pricedCylinders_ = -1;
  double nextLayerPrice_ = 0.0;
  gf::Image* pill_ = nullptr;  // the button's own image
  // What the button was last painted as, none since it was set up or refreshed: every payment
  // asks, and the answer seldom changes.
  std::optional<bool> shownCanPay_;
};
