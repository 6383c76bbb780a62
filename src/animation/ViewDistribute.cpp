#include "animation/ViewDistribute.h"

#include "animation/IncomeRecycleProxy.h"
#include "animation/RecycleProxy.h"
#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "frame/Singleton.h"
#include "frame/ToolMgr.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <string>

namespace {

// The live count of income texts; made on first use, which is when the recycle message is
// first heard.
class CoinCounter : public Singleton<CoinCounter> {
 public:
  CoinCounter() {
    Send::RegisterMsg(SendType::RecycleCoinUI,
                      BroadcastCallBack::Of<&CoinCounter::OnRecycle>(this));
  }
  // Matches the one increment in GetSHowIncome; amounts added to an open text cause neither.
  void OnRecycle(const MsgArgs&) { --count; }

  int32_t count = 0;
  // Texts of recent amounts, by a hash of amount and multiplier (see IncomeText); reused, so a
  // warm text costs no allocation.
  struct Shown {
    uint64_t amountBits = 0;
    uint32_t mulBits = 0;
    bool set = false;
    std::string text;
  };
  std::array<Shown, 64> shown;
};

const std::array<std::string_view, ViewDistribute::ModelCount> kBallNames{
    "ball_01", "ball_02", "ball_03", "ball_04", "ball_05", "ball_06", "ball_07", "ball_08",
    "ball_09", "ball_10", "ball_11", "ball_12", "ball_13", "ball_14", "ball_15"};

glm::vec3 CameraForward() {
  const gf::Camera* camera = gf::Camera::Main();
  return camera != nullptr ? camera->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

// The label's text: the short form of amount, then " x" and Mul when Mul exceeds 1. The number's
// short form is the dearest step of placing a label, and the same texts come back: most payments
// of a while are of one amount, and labels that sum them reach the same sums. So each text is
// remembered until a different amount takes its slot.
const std::string& IncomeText(double amount, float Mul) {
  const auto amountBits = std::bit_cast<uint64_t>(amount);
  const auto mulBits = std::bit_cast<uint32_t>(Mul);
  auto& shown = CoinCounter::Instance().shown;
  // The top bits of a Fibonacci hash: sums differ mostly in their low mantissa bits.
  const uint64_t hash = (amountBits ^ mulBits) * 0x9E3779B97F4A7C15ull;
  CoinCounter::Shown& slot = shown[static_cast<size_t>(hash >> 58) % shown.size()];
  if (!slot.set || slot.amountBits != amountBits || slot.mulBits != mulBits) {
    slot.text = ToolMgr::Instance().ACNum(amount, false, 3);
    if (Mul > 1.0f) fmt::format_to(std::back_inserter(slot.text), " x{0}", Mul);
    slot.amountBits = amountBits;
    slot.mulBits = mulBits;
    slot.set = true;
  }
  return slot.text;
}

// True when the label's claim widened.
bool ShowIncomeText(IncomeRecycleProxy& label) {
  return label.SetShown(IncomeText(label.amount(), label.mul()));
}

// A live label where this one would show that can take its amount, or none.
IncomeRecycleProxy* Taker(const IncomeRecycleProxy::Strip& strip, float Mul) {
  for (IncomeRecycleProxy* p = IncomeRecycleProxy::FindCovering(strip, nullptr); p != nullptr;
       p = IncomeRecycleProxy::FindCovering(strip, p)) {
    if (p->mul() == Mul) return p;
  }
  return nullptr;
}

// Labels in the way that cannot take the amount (another multiplier) make room: the first is
// shown again as the new label, so a busy spot churns no pool objects; the rest go.
IncomeRecycleProxy* MakeRoom(const IncomeRecycleProxy::Strip& strip) {
  IncomeRecycleProxy* reused = IncomeRecycleProxy::FindCovering(strip, nullptr);
  if (reused == nullptr) return nullptr;
  while (IncomeRecycleProxy* p = IncomeRecycleProxy::FindCovering(strip, reused)) p->GiveWay();
  reused->Restart();
  return reused;
}

// A sum that grew a digit may now reach a neighbour: the neighbour joins the sum when it can,
// and goes either way.
void AbsorbCovered(IncomeRecycleProxy& taker) {
  for (;;) {
    IncomeRecycleProxy* other = IncomeRecycleProxy::FindCovering(taker.Claimed(), nullptr);
    if (other == &taker) other = IncomeRecycleProxy::FindCovering(taker.Claimed(), &taker);
    if (other == nullptr) return;
    if (other->mul() == taker.mul()) {
      taker.Add(other->amount());
      ShowIncomeText(taker);
    }
    other->GiveWay();
  }
}

}  // namespace

// Level 15 gives 15, 16 gives 1 and 30, whose remainder is 0, gives 15. Values below 1 come back
// unchanged, so GetBallModel raises them to 1 before indexing.
int32_t ViewDistribute::ModelNumber(int32_t lv) {
  if (lv <= ModelCount) return lv;
  const int32_t number = lv % ModelCount;
  return number == 0 ? ModelCount : number;
}

int32_t ViewDistribute::HasCoinUINum() { return CoinCounter::Instance().count; }

gf::GameObject* ViewDistribute::GetBallModel(int32_t lv) {
  // A level below 1 can only come from a programming slip; it gets the first model.
  const int32_t number = std::max(ModelNumber(lv), 1);
  return ObjectPool::Instance().GetAhead(BallModelPath, kBallNames[static_cast<size_t>(number - 1)]);
}

gf::GameObject* ViewDistribute::GetRainbowBallModel() {
  return ObjectPool::Instance().Get(BallModelPath, "ball_rainbow", false);
}

std::string_view ViewDistribute::PropModelName(PropType propType) {
  static constexpr std::array<std::string_view, 8> kNames{
      "ItemPortal", "ItemFive", "ItemSplit", "ItemTrashbin", "ItemColorBall", "ItemGoldEgg", "ItemBalloon", "ItemGear"};
  // The enum's value is the index, so the names must stay in its order. A value past the table
  // gives an empty name, which GetPropModel turns into null.
  const auto i = static_cast<size_t>(propType);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

gf::GameObject* ViewDistribute::GetPropModel(PropType propType) {
  const std::string_view name = PropModelName(propType);
  if (name.empty()) return nullptr;
  return ObjectPool::Instance().Get(PropModelPath, name, false);
}

float ViewDistribute::CoinLifeTime(int32_t aliveTexts) {
  // The cast makes this a float division. 50 texts give 0.35 s; from 86 on the result falls below
  // the floor and 0.1 s holds, also past MaxCoinUINum, where the share is negative.
  const float share = static_cast<float>(MaxCoinUINum - aliveTexts) / MaxCoinUINum;
  return std::clamp(share * 0.7f, 0.1f, 0.7f);
}

gf::GameObject* ViewDistribute::GetSHowIncome(double AddValue, glm::vec3 pos, float Mul,
                                              float Scale) {
  CoinCounter& counter = CoinCounter::Instance();
  const auto strip = IncomeRecycleProxy::StripAt(pos, Scale, IncomeText(AddValue, Mul));
  if (IncomeRecycleProxy* taker = Taker(strip, Mul)) {
    taker->Add(AddValue);
    // Claims only shrink as labels rise and no two overlap, so only a wider one can meet another.
    if (ShowIncomeText(*taker)) AbsorbCovered(*taker);
    return &taker->gameObject();
  }
  IncomeRecycleProxy* proxy = MakeRoom(strip);
  if (proxy == nullptr) proxy = IncomeRecycleProxy::TakeRetired();
  if (proxy == nullptr) proxy = IncomeRecycleProxy::TakeOldestWhenFull();
  if (proxy == nullptr) {
    gf::GameObject* coin = ObjectPool::Instance().Get("item", "coinCount", false);
    if (coin == nullptr) return nullptr;
    ++counter.count;
    proxy = coin->GetComponent<IncomeRecycleProxy>();
    if (proxy == nullptr) proxy = coin->AddComponent<IncomeRecycleProxy>();
  }
  gf::GameObject* coin = &proxy->gameObject();
  proxy->EnableSendEvent = true;
  proxy->type = SendType::RecycleCoinUI;
  proxy->SetLifeTime(CoinLifeTime(counter.count));
  proxy->Open(pos, AddValue, Mul, Scale);
  ShowIncomeText(*proxy);
  coin->transform().SetPosition(pos + glm::vec3(0.0f, IncomeRecycleProxy::Lift, 0.0f) - (Scale + 3.0f) * CameraForward());
  coin->transform().SetLocalScale(glm::vec3(Scale));
  return coin;
}

gf::GameObject* ViewDistribute::PlayFX(std::string_view name, glm::vec3 pos) {
  gf::GameObject* fx = ObjectPool::Instance().Get(FXPath, name, false);
  if (fx == nullptr) return nullptr;
  fx->transform().SetPosition(pos);
  // A behaviour on the effect takes it back, so a warm effect costs no timer allocation.
  if (fx->GetComponent<RecycleProxy>() == nullptr) {
    // waitTime is set before OnEnable is called by hand, so that call already sees FXLifeTime.
    auto* recycle = fx->AddComponent<RecycleProxy>();
    recycle->waitTime = FXLifeTime;
    recycle->OnEnable();
  }
  return fx;
}

gf::GameObject* ViewDistribute::GetPortalFX(glm::vec3 pos) { return PlayFX("PortalFX", pos); }
gf::GameObject* ViewDistribute::GetFloorUnlockFX(glm::vec3 pos) {
  return PlayFX("fx_floorUnlock", pos);
}
gf::GameObject* ViewDistribute::ShowMergeFX(glm::vec3 pos) { return PlayFX("fx_Merge", pos); }
gf::GameObject* ViewDistribute::ShowGetPropFX(glm::vec3 pos) { return PlayFX("fx_Item", pos); }
