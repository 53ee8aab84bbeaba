#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/kit/Math2dCore.h"

namespace Common {

// The kit's plane geometry; the game's Math2d (foundation/Math2d.h) is the same design with capitalised
// record fields.
#define M2D_START start
#define M2D_END end
#define M2D_CENTER center
#define M2D_RADIUS radius
#define M2D_SIDEDIR1 sideDir1
#define M2D_SIDEDIR2 sideDir2
#define M2D_DIR dir
#define M2D_COSHALFANGLE cosHalfAngle
#define M2D_EXTERTS exterts
#define M2D_AXIS axis
#define M2D_POINT_TEST 1
#include "foundation/kit/Math2dClass.h"

}  // namespace Common
