// The offer of the next world: its picture, the price and the player's cash; buying pays once
// per opening and takes the player there.
#pragma once

#include "frame/MsgArgs.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/PanelText.h"

#include <string>
#include <string_view>
#include <vector>

namespace gf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace gf

class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
 public:
  static constexpr std::string_view WindowName = "NewWorldWindow";

  // "city_01" ... "city_03": the picture of a world's type.
  static std::string WorldSprite(int32_t worldIndex);

  gf::Button* btnClose = nullptr;
  gf::Text* CurrentTxt = nullptr;
  gf::Button* btnGoNewWorld = nullptr;
  gf::Text* txtGoNewWorld = nullptr;
  gf::GameObject* ButnBlock = nullptr;
  gf::Image* ImgWorld = nullptr;
  gf::Image* ImgGoNewWorld = nullptr;
  bool JustEffectOne = false;  // the purchase may run once per opening

  void InitCtrl() override;
  void InitBtn() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnGoldChange(const MsgArgs& obj);
  void Buy();

 private:
  std::vector<KeyedLabel> labels;
};
