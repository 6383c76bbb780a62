// Scene objects made from templates are parked here instead of being destroyed, and handed out
// again by name. Objects are keyed by their name: a copy of template "ball_03" is named
// "ball_03(Clone)", and templates are cached by their bare name (the folder plays no part).
// An object recycled into a pool that already exists can be handed out only from the next frame.
// GetAhead builds a template's objects in batches ahead of need (see there).
//
//   GameObject* fx = ObjectPool::Instance().Get("FX", "fx_Merge", false);
//   ObjectPool::Instance().Recycle(fx, false);
#pragma once

#include "frame/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Template.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ObjectPool : public Singleton<ObjectPool> {
 public:
  // Makes the "Pool" object, the default parent of pooled objects.
  void Init();

  // An active object; name is the template's name, path its folder; a missing parent is the
  // pool's object. Nothing when the template does not exist (the loader says so).
  gf::GameObject* Get(std::string_view name, gf::Transform* parent, bool isResetPos);
  gf::GameObject* Get(std::string_view name, bool isResetPos);
  gf::GameObject* Get(std::string_view path, std::string_view name, gf::Transform* parent,
                      bool isResetPos);
  gf::GameObject* Get(std::string_view path, std::string_view name, bool isResetPos);
  // Two names and no flag would read the folder as the flag.
  gf::GameObject* Get(std::string_view path, const char* name) = delete;
  gf::GameObject* GetGO(std::string_view path, std::string_view name, gf::Transform* parent,
                        bool isResetPos);
  // Get under the pool's object, for a template whose objects come and go by the hundred (balls):
  // when one has to be built, spares are built with it, a quarter as many as were built before
  // (at most 256), and wait under an inactive holder, so that the pool's growth touches the heap
  // on few frames.
  // A spare comes out where a Get would build, as a fresh build would: it enters play (physics,
  // drawing) only then. Only for templates whose build draws nothing random and whose components
  // do nothing before they are enabled; a fresh object's build-order details (the ball's depth
  // step) are the caller's to apply, on LastWasFresh.
  gf::GameObject* GetAhead(std::string_view path, std::string_view name);
  // Whether the last Get handed out an object that had never been handed out before.
  bool LastWasFresh() const { return lastWasFresh_; }
  // Spares built ahead for objects of this name ("ball_03(Clone)") and not yet handed out.
  size_t SpareCount(std::string_view objectName) const;

  // Parks o under its current name; o must not be recycled twice, renamed or destroyed.
  void Recycle(gf::GameObject* o, bool isResetParent);
  // Forgets every parked object and cached template; destroys nothing.
  void Clear();

  gf::Transform* PoolTrans() const { return poolTrans; }
  gf::Transform* GetTrans() const { return poolTrans; }

 private:
  const gf::Template* LoadTemplate(std::string_view path, std::string_view name);
  gf::GameObject* Take(std::string_view path, std::string_view name, gf::Transform* parent,
                       bool isResetPos, bool ahead);
  struct Parked;
  gf::GameObject* Build(const gf::Template& tmpl, gf::Transform* parent, Parked& list, bool ahead);

  // The objects of one name: parked ones, oldest first (an entry may be handed out from its frame
  // on), and spares built ahead.
  struct Parked {
    struct Entry {
      gf::GameObject* object;
      int64_t fromFrame;
    };
    std::vector<Entry> entries;
    size_t head = 0;  // entries before it were handed out; compacted now and then
    std::vector<gf::GameObject*> spares;
    size_t made = 0;        // built, spares included
    bool recycled = false;  // the first recycle of a name is available at once
  };

  std::unordered_map<std::string, Parked> poolDic;
  std::map<std::string, const gf::Template*, std::less<>> GODic;
  gf::Transform* poolTrans = nullptr;
  gf::Transform* spareTrans = nullptr;  // inactive: spares wait outside play
  bool lastWasFresh_ = false;
  std::string instanceName_;  // reused, so a warm Get builds its key without allocating
};
