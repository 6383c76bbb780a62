// The claim window of a flying reward crate. A cash crate is claimed by watching an advert; a
// prop crate is bought for cash at the rising price, and when the player cannot pay the collect
// button is greyed and, 1.5 s later, an advert button appears. However it closes, the next crate
// comes 90 s later.
#pragma once

#include "economy/FlyRewardType.h"
#include "monetization/ADType.h"
#include "platform/Routine.h"
#include "ui/BaseWindowWrapper.h"

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace gf {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace gf
class FlyObjMes;

class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
 public:
  static constexpr std::string_view WindowName = "FlyRewardWindow";
  static constexpr float AdButtonDelay = 1.5f;  // seconds before a poor player is offered the advert

  // Fills the window for the current crate, then opens it.
  void OpenWindow();
  double reward() const;

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;

  void RefrshBtn();
  void OnCloseClick();
  void OnAdClick();
  void SuccessAD();
  void SpendMoney();

  gf::GameObject* bg = nullptr;
  gf::Button* btnClose = nullptr;
  gf::Text* txtTitle = nullptr;
  gf::Text* txtDesc = nullptr;
  gf::Text* txtReward = nullptr;
  gf::Button* btnCollect = nullptr;
  gf::Button* btnAD = nullptr;
  gf::GameObject* Cach = nullptr;
  gf::GameObject* ItemRoot = nullptr;
  std::vector<FlyObjMes*> ItemObjects;
  gf::GameObject* Block = nullptr;
  gf::Text* Price = nullptr;
  FlyRewardType curRewardType = FlyRewardType::Coin;
  ADType adType = ADType::Cach;

 private:
  void StopAdDelay();
  gf::Routine ShowAdLater();

  // A prop crate the player cannot pay for shows its picture, its description, the collect
  // button and, below it, the advert button, as authored. With one button (a cash crate, or a
  // prop crate the player can pay for) the content is spread over the panel instead of leaving
  // its lower part empty.
  enum class CrateLayout { Cash, Prop, PropAndAdvert };
  void PlaceFor(CrateLayout layout);

  // An element of the panel and where its template placed it.
  struct Placed {
    gf::RectTransform* rect = nullptr;
    glm::vec2 authored{0.0f};
  };
  static Placed PlacedAt(const gf::GameObject& root, const char* path);

  std::vector<int> tokens;  // close, collect, advert
  Placed adButton;
  Placed collectButton;
  Placed description;
  std::vector<Placed> art;  // the shine, the prop pictures and the cash picture
  gf::RoutineHandle adDelay = 0;
  gf::RoutineHost routines_;
};
