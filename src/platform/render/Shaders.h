// Private to the renderer: the GLSL sources. Written for GLSL 330 core in a style that also
// compiles as GLSL ES 3.00 (Versioned adds the matching first lines).
#pragma once

#include <string>

namespace gf::shaders {

// The source with the version line (and default precision on GLES) in front.
std::string Versioned(const char* body, bool gles);

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kBackgroundVertex;
extern const char* const kBackgroundFragment;
extern const char* const kTextVertex;
extern const char* const kTextFragment;

}  // namespace gf::shaders
