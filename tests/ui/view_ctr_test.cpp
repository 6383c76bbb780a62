/*
 * Exercises the controllers that step a set of views or timed records and retire the finished
 * ones. Two of them drive BaseJustView objects: one makes its views and parks them for reuse, the
 * other works on views the caller owns. The third test pairs timed records with views by pool, so
 * that a record's completion sends its view back. A shared journal of hook calls shows the order
 * in which views are finished and cleared.
 */
#include "frame/BaseInfoCtr.h"
#include "frame/BaseJustViewCtr.h"
#include "frame/BaseJustViewCtr2.h"
#include "frame/BaseViewCtr.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Global so that hooks of different views land in one sequence. The tests that read it clear it
// first, as it keeps its content from one test to the next.
std::vector<std::string> gJournal;

// Finishes after `life` updates.
class Spark : public BaseJustView {
 public:
  std::string name;
  int life = 1000;
  void Update() override { --life; }
  bool isComplete() override { return life <= 0; }
  void OnComplete() override { gJournal.push_back("done " + name); }
  void ClearView() override { gJournal.push_back("clear " + name); }
};

TEST(ViewCtrTest, JustViewCtrRetiresFinishedAndForceClearedViewsIntoItsPool) {
  gJournal.clear();
  BaseJustViewCtr<Spark> ctr;
  Spark* a = ctr.GetOne();
  a->name = "a";
  // One update brings life from 1 to 0, and the completion test runs after the update, so a
  // retires in the first pass.
  a->life = 1;
  Spark* b = ctr.GetOne();
  b->name = "b";
  Spark* c = ctr.GetOne();
  c->name = "c";
  // b still has 999 updates left after the pass, so only the flag can retire it; the journal shows
  // that a forced view gets OnComplete as well as ClearView.
  b->ForceClear();
  ctr.Update();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"done a", "clear a", "done b", "clear b"}));
  EXPECT_EQ(ctr.Lenght(), 1);
  EXPECT_EQ(ctr.Views[0], c);
  // Parked views come back oldest first, force-clear flag consumed.
  EXPECT_EQ(ctr.GetOne(), a);
  Spark* again = ctr.GetOne();
  EXPECT_EQ(again, b);
  // b's own life is still far above 0, so a true here could only come from a force-clear flag left
  // over from its last use.
  EXPECT_FALSE(again->IsComplete());

  gJournal.clear();
  ctr.ClearAllView();
  EXPECT_EQ(ctr.Lenght(), 0);
  // Three live views, c, a and b, leave one entry each: clearing the controller does not add a
  // completion entry to the clear.
  EXPECT_EQ(gJournal.size(), 3u);
}

TEST(ViewCtrTest, JustViewCtr2HeedsOnlyTheViewsOwnTest) {
  gJournal.clear();
  // These views live on the stack and stay the test's own; the controller is only given their
  // addresses.
  Spark a, b;
  a.name = "a";
  a.life = 1;
  b.name = "b";
  BaseJustViewCtr2<Spark> ctr;
  ctr.AddView(&a);
  ctr.AddView(&b);
  b.ForceClear();
  ctr.Update();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"done a", "clear a"}));
  EXPECT_EQ(ctr.Lenght(), 1);
  ctr.ClearAllView();
  EXPECT_EQ(ctr.Lenght(), 0);
  EXPECT_EQ(gJournal.back(), "clear b");
}

class Fade : public BaseInfo {
 public:
  int completions = 0;
  void OnCompelete() override { ++completions; }
};

class FadeView : public BaseView<Fade> {
 public:
  int cleared = 0;
  void FollowSetData(Fade*) override {}
  void Update() override {}
  void ClearView() override { ++cleared; }
};

TEST(ViewCtrTest, TimedRecordsCompletePastOne) {
  gf::time::Reset();
  Fade slow, fast;
  BaseInfoCtr<Fade> infos;
  infos.Add(&slow);
  infos.Add(&fast);
  // Declared before the controller that is built on it, so it is destroyed after it.
  Pool<FadeView> pool;
  BaseViewCtr<Fade, FadeView> views(pool);
  views.ResetViews({&slow, &fast});

  gf::time::BeginFrame(0.5f);
  infos.Update(1.0f, 1.0f);  // slow at 0.5
  fast.Update(2.0f, 1.0f);   // fast at 1.5 after this and the next step
  gf::time::BeginFrame(0.5f);
  infos.Update(1.0f, 1.0f);  // slow at 1.0: not past 1
  EXPECT_FLOAT_EQ(slow.Timer(), 1.0f);
  EXPECT_EQ(slow.completions, 0);
  EXPECT_EQ(fast.completions, 1);
  EXPECT_EQ(infos.Infos().Count(), 1);

  // The view of the completed record goes to the pool, leaving one live and one idle; ClearAllView
  // then returns the other, which makes two.
  views.Update();
  EXPECT_EQ(views.Views.Count(), 1);
  EXPECT_EQ(pool.IdleCount(), 1u);
  views.ClearAllView();
  EXPECT_EQ(pool.IdleCount(), 2u);
}

}  // namespace
