#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/TypeOf.h"

namespace engine {

// An array whose element type is known only at run time: element type, rank, lengths and untyped
// elements. Every store is tested against the element type (TypeInfo::CanHold); null is always stored.
class BoxedArray {
public:
    BoxedArray(const TypeInfo& elementType, std::int32_t length);
    BoxedArray(const TypeInfo& elementType, std::vector<std::int32_t> lengths);
    template <class T>
    static BoxedArray Of(std::int32_t length) {
        return BoxedArray(TypeOf<T>(), length);
    }

    const TypeInfo& ElementType() const { return *elementType_; }
    template <class T>
    bool HasElementType() const {
        return ElementType().type == TypeOf<T>().type && ElementType().kind == TypeOf<T>().kind;
    }
    std::int32_t Rank() const { return static_cast<std::int32_t>(lengths_.size()); }
    // The number of all elements.
    std::int32_t Length() const { return static_cast<std::int32_t>(items_.size()); }
    std::int32_t GetLength(std::int32_t dimension) const;

    // Flat index over all dimensions.
    const Boxed& GetValue(std::int32_t index) const;
    void SetValue(std::int32_t index, const Boxed& value);
    template <class T>
    T Get(std::int32_t index) const {
        return GetValue(index).As<T>();
    }

    // The array viewed as an array of untyped values: only for one dimension and a reference element type;
    // InvalidCastError otherwise.
    BoxedArray& AsObjectArray();

private:
    void CheckIndex(std::int32_t index) const;

    const TypeInfo* elementType_;
    std::vector<std::int32_t> lengths_;
    std::vector<Boxed> items_;
};

}  // namespace engine
