#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/kit/Math2dCore.h"

// The game's plane geometry: the kit's design (foundation/kit/Math2d.h) with capitalised record fields and
// without the circle-against-point test.
#define M2D_START Start
#define M2D_END End
#define M2D_CENTER Center
#define M2D_RADIUS Radius
#define M2D_SIDEDIR1 SideDir1
#define M2D_SIDEDIR2 SideDir2
#define M2D_DIR Dir
#define M2D_COSHALFANGLE CosHalfAngle
#define M2D_EXTERTS Exterts
#define M2D_AXIS Axis
#define M2D_POINT_TEST 0
#include "foundation/kit/Math2dClass.h"
