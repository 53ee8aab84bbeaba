#pragma once

#include "foundation/kit/Interpolator_Linear.h"

// The game's own linear interpolator: the kit's design (moves one value towards a destination at a constant
// speed, one time step at a time), as a type of the game's code.
class Interpolator_Linear : public MathEx::Interpolator_Linear {};
