// The one physics world of the process: Bullet behind the Rigidbody and collider components.
// The frame loop hands it the frame time; it runs fixed 0.02 s steps and, after each, syncs the
// transforms and delivers the contact callbacks on the calling (main) thread.
//
// Per step: kinematic and moved bodies read their transform, Bullet steps, dynamic bodies write
// their pose back, then the touching pairs are compared with the previous step's to find
// OnCollisionEnter, OnCollisionStay and OnTriggerEnter, delivered to every enabled component of
// both objects; two solid bodies neither of which is dynamic have none to tell of (a trigger
// still hears of a kinematic one). A callback may move, park or destroy any object; a party that left the world is
// not called again in that step. A dynamic body switched on enters Bullet only at the next step,
// where its transform then is (a pooled ball is switched on before it is placed).
#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>

namespace gf {

class Collider;

class PhysicsWorld {
 public:
  // Seconds per step. The statistics of play (contacts per ball, time in the tower) are tuned to it.
  static constexpr float kFixedStep = 0.02f;
  // Steps one frame may run: 0.1 s of simulation keeps up down to 10 frames per second, and caps
  // the catch-up after a stall at about five steps' cost instead of letting frames snowball.
  // Time beyond it is dropped, so the game slows rather than stalls.
  static constexpr int kMaxStepsPerFrame = 5;
  // Bodies the broadphase holds at once; more are refused with an error line.
  static constexpr size_t kMaxBodies = 32766;

  static PhysicsWorld& Get();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // A fresh world for the next test: parks every collider, forgets contacts and leftover time,
  // restores the default gravity.
  void Reset();

  // Adds frameTime to the leftover time and runs the whole steps it holds, at most
  // kMaxStepsPerFrame; returns how many ran.
  int Simulate(float frameTime);
  // One step and its callbacks.
  void Step();

  // units/s²; default (0, −9.81, 0).
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& g);
  // Colliders in the world now.
  size_t bodyCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;
  PhysicsWorld();
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  // Readies a collider's body for its kind and the transform's pose, outside the world.
  void Configure(Collider& collider);
  // Re-enters a collider whose kind (static, dynamic, kinematic, trigger, layers) changed,
  // keeping its contacts.
  void Refresh(Collider& collider);
  // Tells the broadphase that a collider's shape or place changed outside a step.
  void UpdateBounds(Collider& collider);

  std::unique_ptr<Impl> impl_;
};

}  // namespace gf
