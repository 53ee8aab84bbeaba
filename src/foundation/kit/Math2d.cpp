/*
 * Defines the per-thread scratch list used for segment and circle crossings.
 */
#include "foundation/kit/Math2d.h"

namespace Common {

thread_local std::vector<engine::Vector2> Math2d::SOLVES_HOLDER;

}  // namespace Common
