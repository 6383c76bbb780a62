// The publisher's rating layer: shows the store's rating prompt.
#pragma once

namespace gf {

class RatingService {
 public:
  virtual ~RatingService() = default;
  virtual void ShowRate() = 0;
};

}  // namespace gf
