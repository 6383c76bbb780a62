#include "platform/physics/Broadphase.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Bullet's own sweep and prune beside the game's, both fed the same proxies.
struct Twin {
  btHashedOverlappingPairCache bulletPairs;
  btHashedOverlappingPairCache gamePairs;
  bt32BitAxisSweep3 bullet{btVector3(-20, -20, -20), btVector3(20, 20, 20), 256, &bulletPairs, true};
  gf::Broadphase game{btVector3(-20, -20, -20), btVector3(20, 20, 20), 256, &gamePairs};
  std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> proxies;
};

// Same pairs in the same order (the order the narrow phase and the solver meet them in), and every
// proxy with the same bounds read back through its edges.
void ExpectSame(Twin& t) {
  const btBroadphasePairArray& a = t.bulletPairs.getOverlappingPairArray();
  const btBroadphasePairArray& b = t.gamePairs.getOverlappingPairArray();
  ASSERT_EQ(a.size(), b.size());
  for (int i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].m_pProxy0->m_uniqueId, b[i].m_pProxy0->m_uniqueId) << "pair " << i;
    ASSERT_EQ(a[i].m_pProxy1->m_uniqueId, b[i].m_pProxy1->m_uniqueId) << "pair " << i;
  }
  for (const auto& [x, y] : t.proxies) {
    ASSERT_EQ(x->m_uniqueId, y->m_uniqueId);
    btVector3 minA, maxA, minB, maxB;
    t.bullet.getAabb(x, minA, maxA);
    t.game.getAabb(y, minB, maxB);
    ASSERT_EQ(minA, minB);
    ASSERT_EQ(maxA, maxB);
  }
}

TEST(BroadphaseTest, EntersMovesAndDropsProxiesExactlyAsBulletDoes) {
  Twin t;
  std::mt19937 rng(5);
  // Corners on a coarse grid, so that many edges share a position.
  auto coordinate = [&] { return 0.5f * static_cast<float>(std::uniform_int_distribution<int>(-12, 12)(rng)); };
  auto box = [&](btVector3& min, btVector3& max) {
    min = btVector3(coordinate(), coordinate(), coordinate());
    max = min + btVector3(0.5f, 0.5f, 0.5f) * static_cast<float>(std::uniform_int_distribution<int>(0, 6)(rng));
  };
  int drops = 0;
  for (int op = 0; op < 1500; ++op) {
    SCOPED_TRACE(op);
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    btVector3 min, max;
    box(min, max);
    if (t.proxies.size() < 8 || (kind < 3 && t.proxies.size() < 200)) {
      // Two groups that meet each other but not themselves, as balls and rods do.
      const int group = 1 << (op % 2);
      t.proxies.emplace_back(t.bullet.createProxy(min, max, 0, nullptr, group, ~group, nullptr),
                             t.game.createProxy(min, max, 0, nullptr, group, ~group, nullptr));
    } else {
      const size_t i = std::uniform_int_distribution<size_t>(0, t.proxies.size() - 1)(rng);
      auto [x, y] = t.proxies[i];
      if (kind < 5) {
        t.bullet.destroyProxy(x, nullptr);
        t.game.destroyProxy(y, nullptr);
        t.proxies.erase(t.proxies.begin() + static_cast<std::ptrdiff_t>(i));
        ++drops;
      } else {
        t.bullet.setAabb(x, min, max, nullptr);
        t.game.setAabb(y, min, max, nullptr);
      }
    }
    ExpectSame(t);
  }
  // The run did build up a crowd with pairs, and drop from it.
  EXPECT_GT(t.proxies.size(), 50u);
  EXPECT_GT(t.gamePairs.getNumOverlappingPairs(), 50);
  EXPECT_GT(drops, 200);
}

}  // namespace
