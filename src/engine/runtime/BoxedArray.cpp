/*
 * Turns the dimension lengths into one flat row of boxed elements, then sends every indexed read
 * and write through a single bounds check. A store also passes a type test before anything is
 * written, so a refused store leaves the old element in place.
 */
#include "engine/runtime/BoxedArray.h"

#include <string>
#include <utility>

namespace engine {

// The braces make a list of one dimension; parentheses would make a list of `length` zeros.
BoxedArray::BoxedArray(const TypeInfo& elementType, std::int32_t length)
    : BoxedArray(elementType, std::vector<std::int32_t>{length}) {}

BoxedArray::BoxedArray(const TypeInfo& elementType, std::vector<std::int32_t> lengths)
    : elementType_(&elementType), lengths_(std::move(lengths)) {
    if (lengths_.empty()) throw ArgumentError("an array has at least one dimension", "lengths");
    std::int64_t total = 1;
    for (std::int32_t n : lengths_) {
        if (n < 0) throw ArgumentRangeError("lengths");
        // 64 bits hold the product of two int32 values, and the test after each factor keeps the
        // next product in range: {2, 3} gives 6.
        total *= n;
        if (total > INT32_MAX) throw ArgumentRangeError("lengths");
    }
    items_.resize(static_cast<std::size_t>(total));
}

std::int32_t BoxedArray::GetLength(std::int32_t dimension) const {
    if (dimension < 0 || dimension >= Rank()) throw IndexRangeError();
    return lengths_[static_cast<std::size_t>(dimension)];
}

void BoxedArray::CheckIndex(std::int32_t index) const {
    if (index < 0 || index >= Length()) throw IndexRangeError();
}

const Boxed& BoxedArray::GetValue(std::int32_t index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)];
}

void BoxedArray::SetValue(std::int32_t index, const Boxed& value) {
    CheckIndex(index);
    if (!value.IsNull() && !TypeInfo::CanHold(*elementType_, *value.Type())) {
        throw InvalidCastError("Attempted to store an element of type '" + value.Type()->fullName +
                               "' in an array of '" + elementType_->fullName + "'.");
    }
    items_[static_cast<std::size_t>(index)] = value;
}

BoxedArray& BoxedArray::AsObjectArray() {
    if (Rank() != 1 || !elementType_->IsReferenceType()) {
        throw InvalidCastError("an array of '" + elementType_->fullName + "' with rank " + std::to_string(Rank()) +
                               " is not an array of objects");
    }
    // The same object, not a copy, so stores through the result are still type tested.
    return *this;
}

}  // namespace engine
