#include "platform/physics/Broadphase.h"

namespace gf {

Broadphase::Broadphase(const btVector3& min, const btVector3& max, unsigned maxProxies, btOverlappingPairCache* pairs)
    : btAxisSweep3Internal<unsigned>(min, max, 0xfffffffe, 0x7fffffff, maxProxies, pairs, true) {}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int /*shapeType*/,
                                           void* owner, int group, int mask, btDispatcher* dispatcher) {
  unsigned min[3];
  unsigned max[3];
  quantize(min, aabbMin, 0);
  quantize(max, aabbMax, 1);
  const unsigned id = allocHandle();
  Handle* handle = getHandle(id);
  handle->m_uniqueId = static_cast<int>(id);
  handle->m_clientObject = owner;
  handle->m_collisionFilterGroup = group;
  handle->m_collisionFilterMask = mask;
  const unsigned last = m_numHandles * 2;  // the new highest real edge
  for (int axis = 0; axis < 3; ++axis) {
    m_pHandles[0].m_maxEdges[axis] += 2;
    Edge* edges = m_pEdges[axis];
    edges[last + 1] = edges[last - 1];  // the end sentinel
    if (axis < 2) {
      Insert(axis, id, min[axis], max[axis]);
      continue;
    }
    edges[last - 1] = {min[axis], id};
    edges[last] = {max[axis], id};
    handle->m_minEdges[axis] = last - 1;
    handle->m_maxEdges[axis] = last;
  }
  // The last axis meets the proxy's pairs, in Bullet's own order.
  Sort<-1>(2, handle->m_minEdges[2], dispatcher);
  Sort<-1>(2, handle->m_maxEdges[2], dispatcher);
  return handle;
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  auto* handle = static_cast<Handle*>(proxy);
  handle->m_aabbMin = aabbMin;
  handle->m_aabbMax = aabbMax;
  unsigned min[3];
  unsigned max[3];
  quantize(min, aabbMin, 0);
  quantize(max, aabbMax, 1);
  for (int axis = 0; axis < 3; ++axis) {
    const unsigned emin = handle->m_minEdges[axis];
    const unsigned emax = handle->m_maxEdges[axis];
    Edge* edges = m_pEdges[axis];
    const int dmin = static_cast<int>(min[axis]) - static_cast<int>(edges[emin].m_pos);
    const int dmax = static_cast<int>(max[axis]) - static_cast<int>(edges[emax].m_pos);
    edges[emin].m_pos = min[axis];
    edges[emax].m_pos = max[axis];
    // Growing only adds pairs, shrinking only removes them; in Bullet's order of the four.
    if (dmin < 0) Sort<-1>(axis, emin, dispatcher);
    if (dmax > 0) Sort<1>(axis, emax, dispatcher);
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
    const unsigned min = handle->m_minEdges[axis];
    const unsigned max = handle->m_maxEdges[axis];
    Shift(axis, min + 1, max, 1);
    Shift(axis, max + 1, last + 1, 2);
    // What Bullet's sorting leaves at the top: the new end sentinel, then the proxy's min edge.
    edges[last - 1] = {m_handleSentinel, 0};
    edges[last] = {m_handleSentinel, static_cast<unsigned>(handle->m_uniqueId)};
    handle->m_minEdges[axis] = last;
    handle->m_maxEdges[axis] = last - 1;
  }
  freeHandle(static_cast<unsigned>(handle->m_uniqueId));
}

void Broadphase::Insert(int axis, unsigned id, unsigned min, unsigned max) {
  Edge* edges = m_pEdges[axis];
  unsigned i = m_numHandles * 2 - 2;  // the highest old edge
  for (; edges[i].m_pos > max; --i) Move(axis, i, 2);
  edges[i + 2] = {max, id};
  getHandle(id)->m_maxEdges[axis] = i + 2;
  for (; edges[i].m_pos > min; --i) Move(axis, i, 1);
  edges[i + 1] = {min, id};
  getHandle(id)->m_minEdges[axis] = i + 1;
}

void Broadphase::Move(int axis, unsigned i, unsigned up) {
  const Edge& edge = m_pEdges[axis][i];
  Handle* owner = getHandle(edge.m_handle);
  if (edge.IsMax()) {
    owner->m_maxEdges[axis] += up;
  } else {
    owner->m_minEdges[axis] += up;
  }
  m_pEdges[axis][i + up] = edge;
}

void Broadphase::Shift(int axis, unsigned from, unsigned to, unsigned by) {
  Edge* edges = m_pEdges[axis];
  for (unsigned i = from; i < to; ++i) {
    Handle* owner = getHandle(edges[i].m_handle);
    if (edges[i].IsMax()) {
      owner->m_maxEdges[axis] -= by;
    } else {
      owner->m_minEdges[axis] -= by;
    }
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
  Edge* at = edges + edge;
  for (;;) {
    const Edge& passed = at[kStep];
    const bool passes =
        kStep < 0 ? moving.m_pos < passed.m_pos : passed.m_handle != 0 && moving.m_pos >= passed.m_pos;
    if (!passes) break;
    Handle* other = getHandle(passed.m_handle);
    const bool passedMax = passed.IsMax() != 0;
    if (passedMax != isMax && testOverlap2D(self, other, Other1(axis), Other2(axis))) {
      if (grows) {
        AddPair(self, other);
      } else {
        RemovePair(self, other, dispatcher);
      }
    }
    (passedMax ? other->m_maxEdges : other->m_minEdges)[axis] -= kStep;
    *at = passed;
    at += kStep;
  }
  *at = moving;
  (isMax ? self->m_maxEdges : self->m_minEdges)[axis] = static_cast<unsigned>(at - edges);
}

}  // namespace gf
