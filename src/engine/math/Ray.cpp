/*
 * Writes a ray on one line, leaving each vector's format to Vector3's operator<<.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& os, const Ray& ray) {
    return os << "Origin: " << ray.origin() << ", Dir: " << ray.direction();
}

}  // namespace engine
