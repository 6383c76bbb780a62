#include "platform/render/FontFiles.h"

#include <string_view>

namespace gf::fontfiles {
namespace {

// The faces the page ships (scripts/web-fonts writes them), one per family and weight.
struct Face {
  std::string_view family;
  const char* regular;
  const char* bold;
};
const Face kFaces[] = {
    {"Noto Sans", "/fonts/NotoSans-Regular.ttf", "/fonts/NotoSans-Bold.ttf"},
    {"Noto Sans Thai", "/fonts/NotoSansThai-Regular.ttf", "/fonts/NotoSansThai-Bold.ttf"},
    {"Noto Sans CJK JP", "/fonts/NotoSansCJKjp-Regular.otf", "/fonts/NotoSansCJKjp-Bold.otf"},
};

}  // namespace

std::string Family(const std::string& family, bool bold, int& index) {
  index = 0;
  for (const Face& face : kFaces) {
    if (face.family == family) return bold ? face.bold : face.regular;
  }
  return {};
}

// Every shipped face is in the fallback chain already: nothing else covers more.
std::string Covering(char32_t, bool, int& index) {
  index = 0;
  return {};
}

void Release() {}

}  // namespace gf::fontfiles
