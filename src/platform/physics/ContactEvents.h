// Finds contact begins by walking Bullet's persistent manifolds after a step and diffing the
// sorted pair keys with the previous step's (Bullet's own started-callback fires again every step
// for sphere pairs, so it is no begin event). Private to the physics sources.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <utility>
#include <vector>

class btDispatcher;

namespace gf {

class Collider;
struct Collision;

class ContactEvents {
 public:
  ContactEvents();
  // Collects the pairs touching after the step just run.
  void Gather(btDispatcher& dispatcher);
  // Calls the hooks of both parties of every pair, then makes this step the previous one.
  void Dispatch();
  void Clear();

 private:
  struct Pair {
    uint64_t key;  // lower serial in the high half
    Collider* a;   // the party with the lower serial
    Collider* b;
    uint32_t serialA, serialB;
    glm::vec3 point;
    glm::vec3 normalOnA;  // from b toward a
    glm::vec3 velocityOfBRelativeToA;
    bool trigger;
  };
  // One party of a pair as its hooks see it.
  struct Side {
    Collider& self;
    uint32_t selfSerial;
    Collider& other;
    uint32_t otherSerial;
  };
  bool WasTouching(uint64_t key) const;
  static bool Live(const Collider& c, uint32_t serial);
  // Whether every component of c's object was found to have no OnCollisionStay of its own, with
  // no component added anywhere since.
  static bool HearsNoStays(const Collider& c);
  static void Deliver(const Pair& pair, bool begins);
  static void CallHooks(const Side& side, const Collision& collision, bool begins, bool trigger);

  std::vector<Pair> current_;
  // current_'s pairs by key, as (key, index): sorting these moves a sixth of the bytes.
  std::vector<std::pair<uint64_t, uint32_t>> byKey_;
  std::vector<uint64_t> previous_;
  std::vector<uint64_t> next_;
};

}  // namespace gf
