// The view onto the scene: a component placed like any object. With no rotation it looks along
// +z (world x right, y up, z away from the viewer). Projections between the world and the
// screen use pixels with the origin at the top-left, as pointer input reports them.
#pragma once

#include "platform/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace gf {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // The first enabled camera on an active object, in order of creation; nullptr if none.
  static Camera* Main();

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }  // vertical, typically 40
  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  void SetClipPlanes(float nearClip, float farClip);
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  // Half the view height in world units, when orthographic.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float value) { orthographicSize_ = value; }

  // The backdrop: a vertical gradient from top to bottom colour (sRGB).
  void SetClearColor(const glm::vec4& color) { backgroundTop_ = backgroundBottom_ = color; }
  void SetBackground(const glm::vec4& top, const glm::vec4& bottom);
  const glm::vec4& backgroundTop() const { return backgroundTop_; }
  const glm::vec4& backgroundBottom() const { return backgroundBottom_; }

  // The size of the picture in pixels; the renderer sets it every frame.
  glm::ivec2 pixelSize() const { return pixelSize_; }
  void SetPixelSize(glm::ivec2 size);
  float aspect() const { return float(pixelSize_.x) / float(pixelSize_.y); }

  glm::vec3 forward() const;
  // World to GL eye space (looking down −z): the one place where the world's axes meet GL's.
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

  // x, y in pixels from the top-left; z the distance in front of the camera along its forward.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The inverse: screen.z is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the camera position (perspective) or the near plane (orthographic) through the point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  float fieldOfView_ = 40.0f;
  float near_ = 0.3f;
  float far_ = 200.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  glm::vec4 backgroundTop_{0.55f, 0.72f, 0.92f, 1.0f};
  glm::vec4 backgroundBottom_{0.93f, 0.90f, 0.84f, 1.0f};
  glm::ivec2 pixelSize_{720, 1280};
};

}  // namespace gf
