/*
 * Serves objects by name from three sources in turn: a parked object whose frame has come, a spare
 * built ahead, then a fresh instance of the template. Every Get variant ends in Take, which falls
 * back to LoadTemplate and Build when nothing parked is ready. Build names each object with the
 * key Take searches by, and Recycle files it under that name, which closes the loop. Init has to
 * come first, since it makes the two holders the other methods use as parents.
 */
#include "frame/ObjectPool.h"

#include "persistence/LocalAssetMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>

void ObjectPool::Init() {
  gf::GameObject* pool = gf::GameObject::Create("Pool");
  pool->SetPersistent(true);
  poolTrans = &pool->transform();
  gf::GameObject* spares = gf::GameObject::Create("PoolSpares");
  spares->SetPersistent(true);
  spares->SetActive(false);
  spareTrans = &spares->transform();
}

gf::GameObject* ObjectPool::Get(std::string_view name, gf::Transform* parent, bool isResetPos) {
  return GetGO({}, name, parent, isResetPos);
}

gf::GameObject* ObjectPool::Get(std::string_view name, bool isResetPos) {
  return GetGO({}, name, poolTrans, isResetPos);
}

gf::GameObject* ObjectPool::Get(std::string_view path, std::string_view name,
                                gf::Transform* parent, bool isResetPos) {
  return GetGO(path, name, parent, isResetPos);
}

gf::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, bool isResetPos) {
  return GetGO(path, name, poolTrans, isResetPos);
}

gf::GameObject* ObjectPool::GetGO(std::string_view path, std::string_view name,
                                  gf::Transform* parent, bool isResetPos) {
  return Take(path, name, parent, isResetPos, false);
}

gf::GameObject* ObjectPool::GetAhead(std::string_view path, std::string_view name) {
  return Take(path, name, poolTrans, false, true);
}

gf::GameObject* ObjectPool::Take(std::string_view path, std::string_view name,
                                 gf::Transform* parent, bool isResetPos, bool ahead) {
  instanceName_.assign(name);
  instanceName_ += "(Clone)";
  gf::GameObject* o = nullptr;
  auto parked = poolDic.find(instanceName_);
  Parked* list = parked != poolDic.end() ? &parked->second : nullptr;
  // Testing the front entry is enough: entries are appended with frame stamps that don't decrease,
  // so if the oldest is not ready, none is.
  if (list != nullptr && list->head < list->entries.size() &&
      list->entries[list->head].fromFrame <= gf::time::FrameCount()) {
    o = list->entries[list->head++].object;
    o->transform().SetParent(parent, true);
    lastWasFresh_ = false;
  } else {
    // The template is loaded before poolDic gains an entry, so a missing one leaves no empty list
    // behind; lastWasFresh_ then keeps its earlier value.
    const gf::Template* tmpl = LoadTemplate(path, name);
    if (tmpl == nullptr) return nullptr;
    o = Build(*tmpl, parent, list != nullptr ? *list : poolDic[instanceName_], ahead);
    lastWasFresh_ = true;
  }
  if (isResetPos) {
    o->transform().SetLocalPosition(glm::vec3(0.0f));
    o->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  }
  o->SetActive(true);
  return o;
}

gf::GameObject* ObjectPool::Build(const gf::Template& tmpl, gf::Transform* parent, Parked& list,
                                  bool ahead) {
  if (!list.spares.empty()) {
    gf::GameObject* o = list.spares.back();
    list.spares.pop_back();
    o->transform().SetParent(parent, false);  // enters play here, as a new build would
    return o;
  }
  gf::GameObject* o = tmpl.Instantiate(parent);
  o->SetName(instanceName_);
  ++list.made;
  if (ahead) {
    // Capped, so that a frame building a batch for a tower of thousands of balls stays short.
    constexpr size_t kMostAhead = 256;
    // made already counts the object being handed out, hence the minus one. The first four builds
    // add no spares; the fifth has made at 5 and adds (5 - 1) / 4 = 1, which brings made to 6.
    const size_t batch = std::min((list.made - 1) / 4, kMostAhead);
    list.spares.reserve(batch);
    for (size_t i = 0; i < batch; ++i) {
      gf::GameObject* spare = tmpl.Instantiate(spareTrans);
      spare->SetName(instanceName_);
      list.spares.push_back(spare);
    }
    list.made += batch;
  }
  // Room to park every object of the name: the list compacts before it doubles them.
  list.entries.reserve(2 * list.made);
  return o;
}

const gf::Template* ObjectPool::LoadTemplate(std::string_view path, std::string_view name) {
  // A cached name wins whatever the path, so two folders must not hold different templates of one
  // name. Failed loads are not cached and are tried again on the next call.
  if (auto cached = GODic.find(name); cached != GODic.end()) return cached->second;
  const std::string fullPath = path.empty() ? std::string(name) : fmt::format("{0}/{1}", path, name);
  const gf::Template* tmpl = LocalAssetMgr::Instance().LoadTemplate(fullPath);
  if (tmpl == nullptr) return nullptr;  // the loader has said so
  GODic.emplace(std::string(name), tmpl);
  return tmpl;
}

void ObjectPool::Recycle(gf::GameObject* o, bool isResetParent) {
  // The first object of a name is available at once, later ones from the next frame. A frame
  // stamp, not a delayed call, so that a warm recycle touches no heap.
  auto found = poolDic.find(o->name());
  Parked& list = found == poolDic.end() ? poolDic[o->name()] : found->second;
  const bool first = !list.recycled;
  list.recycled = true;
  // Dropping handed-out entries only once they fill half the list keeps the cost of erasing low:
  // with head at 3 of 6 entries, the 3 still parked move to the front. It also keeps the list
  // shorter than twice its parked objects, within the room Build reserved.
  if (list.head > 0 && list.head * 2 >= list.entries.size()) {
    list.entries.erase(list.entries.begin(),
                       list.entries.begin() + static_cast<std::ptrdiff_t>(list.head));
    list.head = 0;
  }
  // In frame 100 the first recycle of a name is stamped 100 and a second one 101.
  list.entries.push_back({o, gf::time::FrameCount() + (first ? 0 : 1)});
  if (isResetParent) o->transform().SetParent(poolTrans, true);
  o->SetActive(false);
}

size_t ObjectPool::SpareCount(std::string_view objectName) const {
  const auto found = poolDic.find(std::string(objectName));
  return found != poolDic.end() ? found->second.spares.size() : 0;
}

// The made counts and recycled flags go with the lists, so batches start small again and the next
// recycle of a name counts as its first. The two holders stay, so Init need not be repeated.
void ObjectPool::Clear() {
  poolDic.clear();
  GODic.clear();
}
