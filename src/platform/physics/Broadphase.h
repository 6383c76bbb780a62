// Bullet's 32-bit sweep and prune, built with the game rather than taken from Bullet's library so
// that its sorting loops are compiled with the game's. Bullet enters and drops a proxy's edges by
// sorting each one from or to the axis's end a swap at a time, through every edge above it; where
// no pairs are met on the way (every drop, and the first two axes of an entry) one shift per axis
// leaves the same edges in the same order, and the same pairs, at a fraction of the cost. A moved
// proxy's edges are sorted as Bullet sorts them, meeting the same pairs in the same order, with
// one write less per edge passed. Where each proxy's edges stand is kept in a table of its own,
// a sixth of the size of Bullet's proxies, so that it stays in the nearest cache: the sorts read
// and write it for every edge they pass. Bullet's own fields for it in the proxies are left unused.
// Private to the physics sources.
#pragma once

#include <BulletCollision/BroadphaseCollision/btAxisSweep3Internal.h>

#include <cstdint>
#include <memory>

namespace gf {

class Broadphase : public btAxisSweep3Internal<unsigned> {
 public:
  // The most proxies at once, for edge places of 16 bits: two edges each and two ends of the axis.
  static constexpr unsigned kMostProxies = 32766;

  // Bounds of the world, the most proxies at once (at most kMostProxies), and the pair cache it
  // fills (kept by the caller).
  Broadphase(const btVector3& min, const btVector3& max, unsigned maxProxies, btOverlappingPairCache* pairs);

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* owner,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;

 private:
  // Where a proxy's edges stand on each axis, by proxy index: place[0] its min edges, place[1] its max
  // edges, so that an edge's kind picks its place without a branch.
  struct alignas(16) Ends {
    uint16_t place[2][3];
  };

  // Puts a new proxy's two edges of an axis in place, the edges above them moved up, as Bullet's
  // sorting without pair updates leaves them: after every edge of the same position.
  void Insert(int axis, unsigned id, unsigned min, unsigned max);
  // Moves edge i of an axis up by `up` places, keeping its proxy's index.
  void Move(int axis, unsigned i, unsigned up);
  // Moves the edges [from, to) of an axis down by `by` places, keeping their proxies' indices.
  void Shift(int axis, unsigned from, unsigned to, unsigned by);
  // Bullet's sort of a moved edge down (kStep −1) or up (+1) its axis, adding or removing the pairs
  // it meets in Bullet's order; the edges it passes step aside into its place one by one instead of
  // being swapped with it.
  template <int kStep>
  void Sort(int axis, unsigned edge, btDispatcher* dispatcher);
  // The two other axes, for the overlap test of a sort along `axis`, in Bullet's order.
  static int Other1(int axis) { return (1 << axis) & 3; }
  static int Other2(int axis) { return (1 << Other1(axis)) & 3; }
  void AddPair(Handle* a, Handle* b);
  void RemovePair(Handle* a, Handle* b, btDispatcher* dispatcher);

  std::unique_ptr<Ends[]> ends_;
};

}  // namespace gf
