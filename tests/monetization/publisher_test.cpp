/*
 * Checks the publisher layer offline and in its sandbox: analytics lines on disk, interstitials,
 * rewarded adverts, purchases, and the button icon that follows the tickets. A sandbox
 * interstitial is a placeholder object in the scene, so it closes only as RunFrames updates the
 * scene, while rewarded adverts and purchases finish inside the call. Events go to analytics.jsonl
 * in the folder given to SetSaveFolder, and the tests read them back to see what was shown and in
 * which order.
 */
#include "monetization/AdTest.h"

#include "gears/UpgradeInfo.h"
#include "monetization/ADBtnIconProxy.h"
#include "platform/GameObject.h"
#include "platform/publisher/AdPlaceholder.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const gf::publisher::Options kSandbox{.sandboxAds = true, .sandboxStore = true};

// Owns a folder named after the process id, so test processes running side by side do not share
// one. Two instances alive in one process would use the same path, and the second would empty the
// first, so a test holds one at a time.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / ("gf_ads_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A missing file gives an empty list; a line that is not valid JSON throws and so fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Runs whole frames until their sum reaches the given time, so it can overshoot by part of a
// frame: 0.25 s at 0.1 runs three frames, 0.3 s. Only the scene advances; the fake clock stays
// where it is.
void RunFrames(float seconds, float dt = 0.1f) {
  for (float t = 0; t < seconds; t += dt) gf::Scene::Get().Update(dt);
}

TEST_F(AdTest, AnalyticsEventsAreAppendedAsJsonLines) {
  TempFolder folder;
  gf::publisher::SetSaveFolder(folder.path());
  const std::string params[] = {"AreaUnlock", "W1", "2"};
  gf::publisher::Analytics().SendCustomEvent("MesEvent", params);
  gf::publisher::Analytics().LevelTotalEvent();
  const auto lines = ReadLines(folder.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "MesEvent");
  EXPECT_EQ(lines[0]["params"], nlohmann::json({"AreaUnlock", "W1", "2"}));
  EXPECT_EQ(lines[0]["time"], clock_->utcSeconds);
  EXPECT_EQ(lines[1]["event"], "LevelTotalEvent");
  // An event without parameters still carries the params field, as an empty array.
  EXPECT_TRUE(lines[1]["params"].empty());
}

TEST_F(AdTest, AnalyticsWithoutAUsableFolderDropEventsWithOneLine) {
  gf::log::ScopedCapture log;
  // Nothing can be created under /proc, so the folder stays unusable even if the layer tries to
  // make it.
  gf::publisher::SetSaveFolder("/proc/no/such/folder");
  gf::publisher::Analytics().SendCustomEvent("MesEvent", {});
  gf::publisher::Analytics().SendCustomEvent("MesEvent", {});
  EXPECT_EQ(log.Count("analytics: cannot write"), 1);
}

TEST_F(AdTest, OfflineInterstitialsShowNothingAndChangeNothing) {
  TempFolder folder;
  gf::publisher::SetSaveFolder(folder.path());
  ZorAdMgr::Instance().ShowInterstitialAD(ADType::WhenUpgrade);
  EXPECT_EQ(gf::Scene::Get().FindObjectOfType<gf::AdPlaceholder>(), nullptr);
  EXPECT_TRUE(ZorAdMgr::Instance().InterCloseCallBack.empty());
  // Nothing was shown, so no event was written and the file was never created.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "analytics.jsonl"));
}

TEST_F(AdTest, SandboxInterstitialShowsAPlaceholderThenRunsItsCloseActions) {
  TempFolder folder;
  gf::publisher::SetSaveFolder(folder.path());
  Start(kSandbox);
  int closed = 0;
  ZorAdMgr& ads = ZorAdMgr::Instance();
  // An action that asks for the next interstitial must not disturb the list being run.
  ads.ShowInterstitialAD(ADType::WhenAddCylinerLayer, [&] {
    ++closed;
    // Adding 10 here and 1 above makes each step visible in one number: 1 after the first close,
    // 11 after the nested one, and any other value if an action ran twice or was lost.
    ZorAdMgr::Instance().ShowInterstitialAD(ADType::WhenUpgrade, [&] { closed += 10; });
  });
  ASSERT_NE(gf::Scene::Get().FindObjectOfType<gf::AdPlaceholder>(), nullptr);
  ads.ShowInterstitialAD(ADType::WhenUpgrade);  // paced out while one shows
  RunFrames(0.5f);
  EXPECT_EQ(closed, 0);
  // Brings the total to about 1.1 s: the placeholder was still open at 0.5 s and has closed by
  // now.
  RunFrames(0.6f);
  EXPECT_EQ(closed, 1);
  // The nested interstitial opened when the first one closed, so it needs its own time on screen.
  RunFrames(1.2f);
  EXPECT_EQ(closed, 11);
  gf::Scene::Get().FreeDestroyed();
  EXPECT_EQ(gf::Scene::Get().FindObjectOfType<gf::AdPlaceholder>(), nullptr);
  const auto lines = ReadLines(folder.path() / "analytics.jsonl");
  // The two lines are the first and the nested interstitial; the request that was paced out left
  // none.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "ad_aa_Total_Event");
  EXPECT_EQ(lines[0]["params"][0], "ad_aa_Interstitial_Showed:ad_WhenAddCylinerLayer_Interstitial_Showed");
}

TEST_F(AdTest, UpgradesAndNewTowerLayersAskForAnInterstitial) {
  TempFolder folder;
  gf::publisher::SetSaveFolder(folder.path());
  Start(kSandbox);
  UpgradeInfo ball(GearType::Ball, 0, 30);
  ball.Upgrade();
  EXPECT_EQ(ZorAdMgr::Instance().LogIntersitialADType, ADType::WhenUpgrade);
  // Lets the upgrade's placeholder close; while it is open, the request for the new layer would be
  // paced out.
  RunFrames(1.1f);
  CylinderWorldInfoMgr::Instance().CurWorldAddCylinder();
  EXPECT_EQ(ZorAdMgr::Instance().LogIntersitialADType, ADType::WhenAddCylinerLayer);
  const auto lines = ReadLines(folder.path() / "analytics.jsonl");
  // The upgrade writes its LevelTotalEvent before the interstitial it asks for, which gives three
  // lines in this order.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "LevelTotalEvent");
  EXPECT_EQ(lines[1]["params"][0], "ad_aa_Interstitial_Showed:ad_WhenUpgrade_Interstitial_Showed");
  EXPECT_EQ(lines[2]["params"][0], "ad_aa_Interstitial_Showed:ad_WhenAddCylinerLayer_Interstitial_Showed");
}

TEST_F(AdTest, SandboxRewardedAdvertsCompleteAtOnce) {
  Start(kSandbox);
  EXPECT_TRUE(ZorAdMgr::Instance().IsRewardADReady());
  EXPECT_TRUE(Press(ADType::FreeUpgrade));
  EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::FreeUpgrade), 1);
}

TEST_F(AdTest, TheStoreFailsOfflineAndGrantsAtOnceInTheSandbox) {
  for (bool sandbox : {false, true}) {
    SCOPED_TRACE(sandbox);
    gf::publisher::Configure({.sandboxAds = false, .sandboxStore = sandbox});
    // Fetched after Configure, so that it is the service of the mode being tried.
    gf::PurchaseService& store = gf::publisher::Purchases();
    std::vector<std::string> seen;
    gf::PurchaseEvents events;
    // The number passed along is 1 although rewardNum is 10: the size of the reward has to be
    // taken from the record, not from this argument.
    events.success = [&](const std::string& id, int n) { seen.push_back("success " + id + " " + std::to_string(n)); };
    events.failed = [&](const std::string& reason) { seen.push_back("failed " + reason); };
    events.rewardUser = [&](const gf::IAPData& r, int n) { seen.push_back("reward " + r.id + " " + std::to_string(n)); };
    store.SetEvents(events);
    gf::IAPData product;
    product.id = "ticket10";
    product.rewardNum = 10;
    store.Init({product});
    store.Purchase("ticket10");
    store.Purchase("nope");
    // In the sandbox the reward is delivered before success is reported. Offline the store refuses
    // before it looks at the product, so the known and the unknown id fail for the same reason.
    const std::vector<std::string> expected =
        sandbox ? std::vector<std::string>{"reward ticket10 1", "success ticket10 1", "failed Unknown product"}
                : std::vector<std::string>{"failed Store not available", "failed Store not available"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(store.IsAvailable(), sandbox);
  }
}

TEST_F(AdTest, TheAdvertButtonShowsTheTicketIconWhileTicketsLast) {
  gf::GameObject* button = gf::GameObject::Create("btnAD");
  gf::GameObject* ticket = gf::GameObject::Create("TicketIcon", &button->transform());
  gf::GameObject* normal = gf::GameObject::Create("NormalADIcon", &button->transform());
  // The proxy is handed no references, so both icons are already in place as children when it is
  // added; it sets them at once, as the next two checks show.
  button->AddComponent<ADBtnIconProxy>();
  EXPECT_FALSE(ticket->activeSelf());
  EXPECT_TRUE(normal->activeSelf());
  Tickets().GetCard(1);
  EXPECT_TRUE(ticket->activeSelf());
  EXPECT_FALSE(normal->activeSelf());
  button->SetActive(false);  // hidden: no longer follows
  Tickets().UseOne();
  // The last ticket is gone, but the hidden button keeps its old icon until it is shown again and
  // refreshes.
  EXPECT_TRUE(ticket->activeSelf());
  button->SetActive(true);
  EXPECT_FALSE(ticket->activeSelf());
  gf::GameObject::Destroy(button);
  Tickets().GetCard(1);  // a destroyed proxy is not called
}

}  // namespace
