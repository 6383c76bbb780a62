// Camera projections between the world and the screen.
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

// An unrotated camera at (0, 4, -12) looks along +z, and its 1080 by 1920 pixels put the screen
// centre at (540, 960). The expected numbers in the tests below follow from these values.
class CameraTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    object_ = GameObject::Create("Camera");
    object_->transform().SetLocalPosition({0, 4, -12});
    camera_ = object_->AddComponent<Camera>();
    camera_->SetPixelSize({1080, 1920});
  }
  GameObject* object_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(CameraTest, StraightAheadIsTheScreenCentre) {
  EXPECT_EQ(Camera::Main(), camera_);
  const glm::vec3 p = camera_->WorldToScreenPoint({0, 4, 0});
  EXPECT_NEAR(p.x, 540.0f, 1e-3f);
  EXPECT_NEAR(p.y, 960.0f, 1e-3f);
  // z carries the distance in front of the camera: 0 - (-12) = 12.
  EXPECT_NEAR(p.z, 12.0f, 1e-4f);
  const Ray ray = camera_->ScreenPointToRay({540, 960});
  EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(0, 4, -12)), 0.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenAxesFollowTheWorld) {
  // x right is screen right; y up is screen up (smaller pixel y, origin top-left).
  const glm::vec3 right = camera_->WorldToScreenPoint({1, 4, 0});
  const glm::vec3 up = camera_->WorldToScreenPoint({0, 5, 0});
  EXPECT_GT(right.x, 540.0f);
  EXPECT_LT(up.y, 960.0f);
}

TEST_F(CameraTest, ProjectionsRoundTrip) {
  struct Case { bool orthographic; glm::vec3 world; };
  const Case cases[] = {{false, {1.5f, 2.0f, 0.0f}}, {false, {-3.0f, 7.0f, 5.0f}}, {true, {2.0f, 1.0f, -1.1f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "orthographic " << c.orthographic);
    // The cases share one camera, so the mode is set on each pass.
    camera_->SetOrthographic(c.orthographic);
    const glm::vec3 screen = camera_->WorldToScreenPoint(c.world);
    EXPECT_NEAR(glm::distance(camera_->ScreenToWorldPoint(screen), c.world), 0.0f, 1e-3f);
    // The ray through the point passes through it.
    const Ray ray = camera_->ScreenPointToRay(glm::vec2(screen));
    // Projecting the offset from the origin onto the ray gives the point of the ray nearest to
    // c.world, which equals c.world only if the ray goes through it. This needs a unit direction,
    // since the dot product serves directly as the distance along the ray.
    const glm::vec3 along = ray.GetPoint(glm::dot(c.world - ray.origin, ray.direction));
    EXPECT_NEAR(glm::distance(along, c.world), 0.0f, 1e-3f);
  }
}

TEST_F(CameraTest, InactiveCameraIsNotMain) {
  // The fixture adds no second camera, so Main() has nothing to fall back on.
  object_->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace gf
