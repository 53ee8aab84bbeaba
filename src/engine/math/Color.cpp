#include "engine/math/Color.h"

#include <ostream>
#include <stdexcept>

namespace engine {

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Color index out of range");
    }
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
