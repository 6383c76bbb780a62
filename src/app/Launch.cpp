/*
 * Boots the game and drives the parts that live outside a single game state. Awake registers
 * component types, fixes number formatting and sets the frame settings. Start then fills in the
 * hooks through which lower-level managers reach states, windows and input handlers, initialises
 * those managers, and starts the game last. Each frame, Update advances the game state and the
 * timed modules, and LateUpdate writes what changed. Losing focus and quitting both end in
 * SaveData.
 */
#include "app/Launch.h"

#include "app/BattleState.h"
#include "app/GameComponents.h"
#include "app/LoadingState.h"
#include "economy/BoostModule.h"
#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "economy/OfflineModule.h"
#include "frame/CameraMgr.h"
#include "frame/CoDelegator.h"
#include "frame/GameStateMgr.h"
#include "frame/ObjectPool.h"
#include "frame/PlayerInputMgr.h"
#include "frame/SoundMgr.h"
#include "frame/SystemSend.h"
#include "frame/TimeModule.h"
#include "gears/GearInputSelect.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/ShowNewGearMgr.h"
#include "localization/LanguageMgr.h"
#include "monetization/MyIAPMgr.h"
#include "monetization/NotAdsMgr.h"
#include "monetization/RateMgr.h"
#include "monetization/ShopMgr.h"
#include "monetization/UploadMesMgr.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/AutoSave.h"
#include "persistence/RefDataMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "props/PropDragPos.h"
#include "props/PropMgr.h"
#include "rendering/MirageRenderCTR.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "tutorial/GuideChainMgr.h"
#include "ui/BlackFocusWindow.h"
#include "ui/FlyRewardProxyWindow.h"
#include "ui/NewGearWindow.h"
#include "ui/SaveTroubleNotice.h"
#include "ui/WindowMgr.h"
#include "world/BoardView.h"

#include <clocale>
#include <locale>

namespace {

// Number formatting and parsing everywhere rely on the invariant ("en-US") conventions.
void UseInvariantNumbers() {
  // The first call covers C++ streams created from now on, the second the C functions such as
  // printf and strtod. Under a locale with a decimal comma, 1.5 would be written as 1,5 and not
  // read back correctly.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
}

template <class T>
void AttachOnce(gf::GameObject& object) {
  // An object that already carries the component keeps it, so no second copy is added.
  if (object.GetComponent<T>() == nullptr) object.AddComponent<T>();
}

}  // namespace

void Launch::Awake() {
  gf::log::Info("Launch: creation begins");
  RegisterGameComponents();
  gf::log::Info(" ZorFrameWork Version:0.2.8");
  UseInvariantNumbers();
  gf::app::Settings& settings = gf::app::GetSettings();
  settings.keepScreenAwake = true;
  settings.vSyncCount = 1;
  AttachOnce<CoDelegator>(gameObject());
  AttachOnce<SoundMgr>(gameObject());
  gameObject().SetPersistent(true);
  settings.targetFrameRate = -1;
}

void Launch::Start() {
  // The scene's main camera, which the camera manager takes over.
  const glm::ivec2 screen = gf::app::ScreenSize();
  // The casts keep the division from being an integer one: a 1080 by 1920 screen gives 0.5625,
  // where integers would give 0.
  gf::Camera* camera = CreateBoardCamera(static_cast<float>(screen.x) / static_cast<float>(screen.y));
  camera->gameObject().AddComponent<MirageRenderCTR>();

  GameStateMgr& game = GameStateMgr::Instance();
  // The state factories are set before SwitchState asks for the loading state below. They build a
  // fresh state on each call.
  game.loadingStateFactory = [] { return std::make_unique<LoadingState>(); };
  game.battleStateFactory = [] { return std::make_unique<BattleState>(); };
  game.setWorld = [](int32_t index) { GearWorldInfoMgr::Instance().SetCurWorldIndex(index); };
  game.coverScreen = [](std::function<void()> whenCovered) {
    if (BlackFocusWindow* iris = BlackFocusWindow::Instance()) {
      iris->OpenBlack(std::move(whenCovered), {0.5f, 0.5f}, true, 1.0f);
    } else {
      // Without the iris window the callback still has to run, or whatever waits for the covered
      // screen would never go on.
      whenCovered();
    }
  };
  game.Init();
  game.SwitchState(GameState::Loading);
  RefDataMgr::Instance().InitBasic();

  TimeModule::Instance().Init();
  OfflineModule::Instance().Init();
  LanguageMgr::Instance().Init();
  ObjectPool::Instance().Init();
  // Stored as a function, so the lowest cylinder is looked up whenever the camera manager asks and
  // not fixed at startup.
  CameraMgr::Instance().bottomSource = [] { return CylinderPosMgr::Instance().LowestCylinderY(); };
  CameraMgr::Instance().init();
  PlayerInputMgr& input = PlayerInputMgr::Instance();
  // The input handlers are supplied as factories before Init, so they are available from then on.
  input.gearInputFactory = [] { return std::make_unique<GearInputSelect>(); };
  input.propDragFactory = [] { return std::make_unique<PropDragPos>(); };
  input.Init();
  ZorAdMgr::Instance().Init();
  NotAdsMgr::Instance().init();
  ShopMgr::Instance().Init();
  MyIAPMgr::Instance().Init();
  RateMgr::Instance().Init();
  BoostModule::Instance().Init();

  ShowNewGearMgr::Instance().showNewGear = [](GearType type, int32_t lv) {
    WindowMgr::Instance().OpenWindow<NewGearWindow>();
    // The window is opened first because the reveal goes through its instance; if there is none,
    // the gear is not shown.
    if (NewGearWindow* reveal = NewGearWindow::Instance()) reveal->ShowLV(type, lv);
  };
  ShowNewGearMgr::Instance().Init();
  PropMgr::Instance().Init();
  FlyRewardMgr::Instance().Init();
  FlyRewardMgr::Instance().openCrateWindow = [] { WindowMgr::Instance().OpenWindow<FlyRewardProxyWindow>(); };
  GearPosMgr::Instance().Init();
  GearWorldInfoMgr::Instance().Init();
  CylinderWorldInfoMgr::Instance().Init();
  UploadMesMgr::Instance().Init();

  // Calling Instance here makes sure the balances are loaded before StartGame.
  CurrencyMgr::Instance();  // its constructor loads the balances

  // Comes after the managers above are initialised, since play may use them from here on.
  game.StartGame();
  GuideChainMgr::Instance().init();
  AutoSave::Instance().InitMsg();
  SaveTroubleNotice::Create();
}

void Launch::Update(float) {
  GameStateMgr::Instance().Update();
  BoostModule::Instance().Update();
  NotAdsMgr::Instance().Update(gf::time::DeltaTime());
  TimeModule::Instance().Update();
  GuideChainMgr::Instance().Update(gf::time::DeltaTime());
}

void Launch::LateUpdate(float dt) {
  CylinderWorldInfoMgr::Instance().LateUpdate();
  // Changed balances are written before AutoSave runs, so this frame's save can include them.
  CurrencyMgr::Instance().SaveChanged();
  AutoSave::Instance().Update(dt);  // last: the frame's steps are all written by now
}

void Launch::OnApplicationFocus(bool focus) {
  // Losing focus counts as a pause and regaining it as a resume. The offline module is told before
  // the save, so what it changes on pausing can still be saved.
  OfflineModule::Instance().OnPause(!focus);
  if (!focus) SaveData();
}

void Launch::OnApplicationQuit() {
  OfflineModule::Instance().OnPause(true);
  // Sent before SaveData, so changes that listeners make while handling the exit message come
  // ahead of the final save.
  SystemSend::SendMsg(SystemSendType::GameExit, MsgArgs::Empty());
  SaveData();
}

void Launch::SaveData() {
  // Keeps the order of LateUpdate, balances first, but saves at once instead of leaving the moment
  // to AutoSave's Update.
  CurrencyMgr::Instance().SaveChanged();
  AutoSave::Instance().SaveNow("saving the game");
}
