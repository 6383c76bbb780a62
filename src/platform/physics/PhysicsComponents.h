// Registers the physics components with the template library, so that template JSON can carry
// them. Called once at start-up. Forms (every field optional):
//   {"type": "Rigidbody", "mass": 1, "useGravity": true, "isKinematic": false,
//    "linearFactor": [1, 1, 0]}
//   {"type": "SphereCollider", "radius": 0.18}
//   {"type": "CylinderCollider", "radius": 0.2, "height": 3, "axis": "z"}   axis: x, y or z
//   {"type": "BoxCollider", "size": [1, 1, 1]}
// Every collider also takes "isTrigger": false, "layer": 1 and "mask": 4294967295 (bit sets;
// a collider meets another when each one's layer is in the other's mask), "friction": 0.5 and
// "bounciness": 0.
#pragma once

namespace gf {

void RegisterPhysicsComponents();

}  // namespace gf
