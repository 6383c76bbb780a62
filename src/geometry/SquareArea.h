// A set of square cells placed in the world through the component's transform.
#pragma once

#include "geometry/LatticeArea.h"
#include "geometry/SquareTool.h"

class SquareArea final : public LatticeArea<SquareTool> {};
