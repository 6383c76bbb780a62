/*
 * Serves scene objects from queues kept per name and instantiates a template only when the oldest
 * parked entry is missing or not yet due. The Get overloads all funnel into GetGO, which drains
 * the queues that Recycle fills. Init has to run before a Get without a parent or a Recycle that
 * resets the parent, since both use poolTrans, null until then.
 */
#include "frame/ObjectPool.h"

#include "persistence/LocalAssetMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"

void ObjectPool::Init() {
  gf::GameObject* pool = gf::GameObject::Create("Pool");
  pool->SetPersistent(true);
  poolTrans = &pool->transform();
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
  instanceName_.assign(name);
  instanceName_ += "(Clone)";
  gf::GameObject* o = nullptr;
  auto parked = poolDic.find(instanceName_);
  Parked* list = parked != poolDic.end() ? &parked->second : nullptr;
  // Looking at the head is enough, because stamps are appended in frame order. If two objects of a
  // new name are recycled in frame 10, they are stamped 10 and 11, so a second Get in that frame
  // instantiates.
  if (list != nullptr && list->head < list->entries.size() &&
      list->entries[list->head].fromFrame <= gf::time::FrameCount()) {
    o = list->entries[list->head++].object;
    o->transform().SetParent(parent, true);
  } else {
    const gf::Template* tmpl = LoadTemplate(path, name);
    if (tmpl == nullptr) return nullptr;
    o = tmpl->Instantiate(parent);
    // Recycle files the object under its current name, so this must equal the key looked up above
    // or the object would never be found again.
    o->SetName(instanceName_);
  }
  if (isResetPos) {
    o->transform().SetLocalPosition(glm::vec3(0.0f));
    o->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  }
  o->SetActive(true);
  return o;
}

const gf::Template* ObjectPool::LoadTemplate(std::string_view path, std::string_view name) {
  if (auto cached = GODic.find(name); cached != GODic.end()) return cached->second;
  const std::string fullPath = path.empty() ? std::string(name) : fmt::format("{0}/{1}", path, name);
  const gf::Template* tmpl = LocalAssetMgr::Instance().LoadTemplate(fullPath);
  // A failed load is not cached, so the next request tries again.
  if (tmpl == nullptr) return nullptr;  // the loader has said so
  GODic.emplace(std::string(name), tmpl);
  return tmpl;
}

void ObjectPool::Recycle(gf::GameObject* o, bool isResetParent) {
  // The first object of a name is available at once, later ones from the next frame. A frame
  // stamp, not a delayed call, so that a warm recycle touches no heap.
  auto found = poolDic.find(o->name());
  // The map entry outlives its drained list, so this is true once per name until Clear.
  const bool first = found == poolDic.end();
  Parked& list = first ? poolDic[o->name()] : found->second;
  // Compacting only once half the entries are spent keeps the moves few: with 8 entries and head
  // 4, the last 4 move to the front.
  if (list.head > 0 && list.head * 2 >= list.entries.size()) {
    list.entries.erase(list.entries.begin(),
                       list.entries.begin() + static_cast<std::ptrdiff_t>(list.head));
    list.head = 0;
  }
  list.entries.push_back({o, gf::time::FrameCount() + (first ? 0 : 1)});
  if (isResetParent) o->transform().SetParent(poolTrans, true);
  o->SetActive(false);
}

void ObjectPool::Clear() {
  poolDic.clear();
  GODic.clear();
}
