/*
 * Finds overlapping boxes by keeping their min and max edges in one sorted array per axis, between
 * two sentinels. ends_ records where each live proxy's edges lie, so an array slot and its
 * recorded place must change together. A new proxy enters the first two axes silently and the
 * third reports its pairs. Later moves sort single edges past their neighbours, adding or removing
 * pairs at the crossings, and destroying a proxy closes the gaps it leaves.
 */
#include "platform/physics/Broadphase.h"

namespace gf {

Broadphase::Broadphase(const btVector3& min, const btVector3& max, unsigned maxProxies, btOverlappingPairCache* pairs)
    // Bullet's first handle is the axes' ends.
    : btAxisSweep3Internal<unsigned>(min, max, 0xfffffffe, 0x7fffffff, maxProxies + 1, pairs, true),
      ends_(new Ends[maxProxies + 1]) {
  // Places are stored in 16 bits and reach twice the proxy count: 100 proxies fill places 1 to
  // 200.
  btAssert(maxProxies <= kMostProxies);
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int /*shapeType*/,
                                           void* owner, int group, int mask, btDispatcher* dispatcher) {
  unsigned min[3];
  unsigned max[3];
  // quantize clears the lowest bit for a min edge and sets it for a max edge, so the two kinds
  // never tie.
  quantize(min, aabbMin, 0);
  quantize(max, aabbMax, 1);
  const unsigned id = allocHandle();
  Handle* handle = getHandle(id);
  handle->m_uniqueId = static_cast<int>(id);
  handle->m_clientObject = owner;
  handle->m_collisionFilterGroup = group;
  handle->m_collisionFilterMask = mask;
  // allocHandle has already counted the new proxy: the second one gives last = 4, and the end
  // sentinel moves from 3 to 5.
  const unsigned last = m_numHandles * 2;  // the new highest real edge
  for (int axis = 0; axis < 3; ++axis) {
    m_pHandles[0].m_maxEdges[axis] += 2;
    Edge* edges = m_pEdges[axis];
    edges[last + 1] = edges[last - 1];  // the end sentinel
    // Sort tests overlap by the places on the other two axes, so these must be final before the
    // third is sorted.
    if (axis < 2) {
      Insert(axis, id, min[axis], max[axis]);
      continue;
    }
    edges[last - 1] = {min[axis], id};
    edges[last] = {max[axis], id};
    ends_[id].place[0][axis] = static_cast<uint16_t>(last - 1);
    ends_[id].place[1][axis] = static_cast<uint16_t>(last);
  }
  // The last axis meets the proxy's pairs, in Bullet's own order.
  Sort<-1>(2, ends_[id].place[0][2], dispatcher);
  // The min edge has added every box ending above it; this removes those that begin above the max
  // edge.
  Sort<-1>(2, ends_[id].place[1][2], dispatcher);
  return handle;
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  auto* handle = static_cast<Handle*>(proxy);
  handle->m_aabbMin = aabbMin;
  handle->m_aabbMax = aabbMax;
  const Ends& ends = ends_[handle->m_uniqueId];
  unsigned min[3];
  unsigned max[3];
  quantize(min, aabbMin, 0);
  quantize(max, aabbMax, 1);
  for (int axis = 0; axis < 3; ++axis) {
    // Both places stay valid through the four sorts, because neither edge passes the other.
    const unsigned emin = ends.place[0][axis];
    const unsigned emax = ends.place[1][axis];
    Edge* edges = m_pEdges[axis];
    const int dmin = static_cast<int>(min[axis]) - static_cast<int>(edges[emin].m_pos);
    const int dmax = static_cast<int>(max[axis]) - static_cast<int>(edges[emax].m_pos);
    edges[emin].m_pos = min[axis];
    edges[emax].m_pos = max[axis];
    // Growing only adds pairs, shrinking only removes them; in Bullet's order of the four.
    if (dmin < 0) Sort<-1>(axis, emin, dispatcher);
    if (dmax > 0) Sort<1>(axis, emax, dispatcher);
    // Growth must come first: moving from 10..21 to 30..41, the min edge would otherwise cross its
    // own max edge and remove a pair of the proxy with itself.
    if (dmin > 0) Sort<1>(axis, emin, dispatcher);
    if (dmax < 0) Sort<-1>(axis, emax, dispatcher);
  }
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* handle = static_cast<Handle*>(proxy);
  if (!m_pairCache->hasDeferredRemoval()) m_pairCache->removeOverlappingPairsContainingProxy(handle, dispatcher);
  const unsigned last = m_numHandles * 2;  // the highest real edge
  for (int axis = 0; axis < 3; ++axis) {
    m_pHandles[0].m_maxEdges[axis] -= 2;
    Edge* edges = m_pEdges[axis];
    const unsigned min = ends_[handle->m_uniqueId].place[0][axis];
    const unsigned max = ends_[handle->m_uniqueId].place[1][axis];
    // With last = 4 and the proxy at 1 and 3, the edge at 2 drops to 1 and the edge at 4 to 2,
    // freeing 3 for the end sentinel.
    Shift(axis, min + 1, max, 1);
    Shift(axis, max + 1, last + 1, 2);
    // What Bullet's sorting leaves at the top: the new end sentinel, then the proxy's min edge.
    edges[last - 1] = {m_handleSentinel, 0};
    edges[last] = {m_handleSentinel, static_cast<unsigned>(handle->m_uniqueId)};
  }
  freeHandle(static_cast<unsigned>(handle->m_uniqueId));
}

// Merges both edges in one pass from the top, reporting no pairs. Putting 14..31 among 10 and 21
// lifts 21 by one place, giving 10, 14, 21, 31. The start sentinel's position 0 ends both loops.
void Broadphase::Insert(int axis, unsigned id, unsigned min, unsigned max) {
  Edge* edges = m_pEdges[axis];
  unsigned i = m_numHandles * 2 - 2;  // the highest old edge
  for (; edges[i].m_pos > max; --i) Move(axis, i, 2);
  edges[i + 2] = {max, id};
  ends_[id].place[1][axis] = static_cast<uint16_t>(i + 2);
  for (; edges[i].m_pos > min; --i) Move(axis, i, 1);
  edges[i + 1] = {min, id};
  ends_[id].place[0][axis] = static_cast<uint16_t>(i + 1);
}

// The target slot must already be vacated, hence the walk from the top down.
void Broadphase::Move(int axis, unsigned i, unsigned up) {
  const Edge& edge = m_pEdges[axis][i];
  Ends& owner = ends_[edge.m_handle];
  owner.place[edge.IsMax()][axis] += up;
  m_pEdges[axis][i + up] = edge;
}

// Excludes to, and runs upwards so that no edge is overwritten before it is read.
void Broadphase::Shift(int axis, unsigned from, unsigned to, unsigned by) {
  Edge* edges = m_pEdges[axis];
  for (unsigned i = from; i < to; ++i) {
    Ends& owner = ends_[edges[i].m_handle];
    owner.place[edges[i].IsMax()][axis] -= by;
    edges[i - by] = edges[i];
  }
}

void Broadphase::AddPair(Handle* a, Handle* b) {
  m_pairCache->addOverlappingPair(a, b);
  if (m_userPairCallback) m_userPairCallback->addOverlappingPair(a, b);
}

void Broadphase::RemovePair(Handle* a, Handle* b, btDispatcher* dispatcher) {
  m_pairCache->removeOverlappingPair(a, b, dispatcher);
  if (m_userPairCallback) m_userPairCallback->removeOverlappingPair(a, b, dispatcher);
}

template <int kStep>
void Broadphase::Sort(int axis, unsigned edge, btDispatcher* dispatcher) {
  Edge* const edges = m_pEdges[axis];
  const Edge moving = edges[edge];
  Handle* self = getHandle(moving.m_handle);
  const bool isMax = moving.IsMax() != 0;
  // Growing (a min edge down, a max edge up) only adds pairs; shrinking only removes them.
  const bool grows = (kStep < 0) != isMax;
  // Only this axis's edges move, so the overlap test's own half stays as it is.
  const int a1 = Other1(axis);
  const int a2 = Other2(axis);
  // Places can stand in for positions here, since each axis is sorted.
  const unsigned min1 = ends_[moving.m_handle].place[0][a1], max1 = ends_[moving.m_handle].place[1][a1];
  const unsigned min2 = ends_[moving.m_handle].place[0][a2], max2 = ends_[moving.m_handle].place[1][a2];
  Edge* at = edges + edge;
  for (;;) {
    // A max edge can equal the end sentinel's position, so going up also checks for handle 0.
    const Edge& passed = at[kStep];
    const bool passes =
        kStep < 0 ? moving.m_pos < passed.m_pos : passed.m_handle != 0 && moving.m_pos >= passed.m_pos;
    if (!passes) break;
    Ends& other = ends_[passed.m_handle];
    const bool passedMax = passed.IsMax() != 0;
    // Bullet's overlap test, without branches: which edges pass is as good as random.
    const bool apart = (max1 < other.place[0][a1]) | (other.place[1][a1] < min1) | (max2 < other.place[0][a2]) |
                       (other.place[1][a2] < min2);
    // Overlap changes only where a min edge crosses a max edge.
    if ((passedMax != isMax) & !apart) {
      if (grows) {
        AddPair(self, getHandle(passed.m_handle));
      } else {
        RemovePair(self, getHandle(passed.m_handle), dispatcher);
      }
    }
    // The passed edge shifts against the step: with kStep -1 its place rises by one.
    other.place[passedMax][axis] -= kStep;
    *at = passed;
    at += kStep;
  }
  *at = moving;
  ends_[moving.m_handle].place[isMax][axis] = static_cast<uint16_t>(at - edges);
}

}  // namespace gf
