// The permanent bar over the board: cash, the store and upgrade buttons with their "you can
// afford something" markers, shop and settings, the world arrows, the prop-move button, the
// advert-ticket counter, the boost badge, coins that fly to the counter as cash is earned, and
// the sell bin that opens while a dragged gear is
// held over it. Open for as long as the board is played.
#pragma once

#include "economy/BoostModuleUI.h"
#include "frame/MsgArgs.h"
#include "gears/GearInputLinks.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseWindow.h"
#include "ui/CoinFlights.h"
#include "ui/PanelText.h"
#include "ui/TurnWorldModule.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <utility>
#include <string_view>
#include <vector>

namespace gf {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace gf

class MainWindow : public BaseWindow, public GearSellWindow {
 public:
  static constexpr std::string_view WindowName = "MainWindow";
  static constexpr float DelectIcomSpeed = 5.0f;  // bin opening per second, in full openings
  static constexpr float MaxIconScale = 1.2f;

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update(float dt) override;

  void OnGoldChange(const MsgArgs& obj);
  void OnGetProp(const MsgArgs& obj);
  void RefreshADTicket(const MsgArgs& obj);
  void OpenShop();
  void OpenSetting();
  // Whether the screen point is on the bin; then the bin opens and shows "+" and the value.
  bool DelectFocustCheck(glm::vec2 Scenepos, double SellPrice) override;

  gf::Button* btnBuy = nullptr;
  gf::Button* btnUpgrade = nullptr;
  gf::Text* CurrentTxt = nullptr;
  gf::GameObject* BGRoot = nullptr;
  gf::GameObject* TrashbinRoot = nullptr;
  gf::GameObject* DelectIcon = nullptr;
  gf::CanvasGroup* DelectIcon1 = nullptr;
  gf::CanvasGroup* DelectIcon2 = nullptr;
  gf::Text* SellIncome = nullptr;
  gf::GameObject* CanUpgradeTip = nullptr;
  gf::GameObject* CanBuyTip = nullptr;
  gf::Button* btnPropMove = nullptr;
  // What the prop-move button does: the board state hands in its switch to prop moving.
  std::function<void()> propMoveAction;
  gf::Button* btnShop = nullptr;
  gf::Button* btnSetting = nullptr;
  gf::Text* ADTicketNum = nullptr;
  std::unique_ptr<TurnWorldModule> turnWorldModule;
  std::unique_ptr<BoostModuleUI> boostModuleUI;
  std::vector<KeyedLabel> labels;
  CoinFlights coinFlights;  // earned cash flying to the counter

  static constexpr float BinFadeSpeed = 8.0f;    // full fades per second
  static constexpr double BinDragGap = 0.15;     // seconds without a drag check: the drag ended
  gf::CanvasGroup* binGroup = nullptr;           // on "Root/Trashbin": shown only during a drag

  float DelectFocustime = 0.0f;  // 0 closed … 1 open
  float IconScale = 1.0f;
  double logSellPrice = -1.0;

 private:
  void StepBin(float dt);
  // The cash label and the "you can afford something" markers.
  void RefreshGold();
  // Portrait: Buy, the bin and Upgrade in one row under the tower; wide: in the corners.
  void LayOutBottomRow();

  std::vector<std::pair<gf::RectTransform*, gf::RectLayout>> authoredRow_;
  int wideRow_ = -1;  // the layout shown: -1 none yet, 0 portrait, 1 wide
  double lastDragCheck_ = -1e9;  // game time of the last DelectFocustCheck
  bool goldChanged_ = false;      // since the labels last followed the cash
};
