// Bullet's convex–convex test (GJK, then EPA when the cores overlap), skipped where its answer is
// known in advance and called unchanged everywhere else, so that every contact stays bit for bit
// what Bullet alone would find. It is skipped for
// - a sphere and a cylinder or a box whose closed-form gap is beyond contact reach: most ball–rod
//   and ball–wall pairs the broadphase hands over, since a ball's bounding box overlaps a rod's
//   well before the two touch (Bullet's own sphere–box algorithm is switched off as faulty, so
//   walls go through the convex test too);
// - a pair of solid bodies neither of which moves on its own (a kinematic arm over a static rod):
//   no contact can move either, so they get no collision events (a trigger still hears of a
//   kinematic mover), and EPA on such overlaps is the test's dearest case.
// The pair's contact manifold is still made and refreshed when Bullet's algorithm would, because
// the manifold list's order decides the order the solver meets the contacts in.
// Private to the physics sources.
#pragma once

#include <LinearMath/btScalar.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btCollisionDispatcher;
class btCylinderShape;

namespace gf {

// The cylinder's nearest surface point to a sphere, all in world space. Bullet's cylinder is its
// core (the shape less the margin) swept by a ball of the margin's radius: flat ends, rounded rims.
struct SphereCylinderContact {
  btVector3 pointOnCylinder;
  btVector3 normalOnCylinder;  // unit, from the cylinder toward the sphere's centre
  btScalar distance;           // between the surfaces; negative when they overlap
};

SphereCylinderContact MeasureSphereCylinder(const btVector3& sphereCentre, btScalar sphereRadius,
                                            const btCylinderShape& cylinder, const btTransform& cylinderPose);

// Puts the shortcuts in front of the dispatcher's sphere–cylinder, sphere–box and box–cylinder
// pairs, in either order.
void UseConvexShortcuts(btCollisionDispatcher& dispatcher);

}  // namespace gf
