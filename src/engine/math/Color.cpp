/*
 * Gives Color its access by index and its printed form.
 */
#include "engine/math/Color.h"

#include <ostream>

#include "engine/math/VectorMath.h"

namespace engine {

// Casting const away is sound here because the shared lookup only yields a reference, which is
// read and returned by value.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

float& Color::operator[](int index) {
    static constexpr float Color::*kMembers[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    return vectormath::Component(*this, index, kMembers, "Color");
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
