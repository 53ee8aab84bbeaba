#include "foundation/Math2d.h"

thread_local std::vector<engine::Vector2> Math2d::SOLVES_HOLDER;
