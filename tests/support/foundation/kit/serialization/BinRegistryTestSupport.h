/*
 * Invokes a slot template once per type and adds one for each result that is not null, so the
 * reader and writer totals can each be checked against 17, the length of the one type list both
 * share.
 */
#pragma once

// Counts the filled slots of the typed registry, for the registry's tests.

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "foundation/kit/serialization/BinReaderWriter.h"

namespace binregistrytest {

template <template <class> class Slot, class... T>
int CountFilled() {
    // The fold has no starting value, so an empty T would not compile.
    return ((Slot<T>::Invoke().IsNull() ? 0 : 1) + ...);
}

template <template <class> class Slot>
int CountAllSeventeen() {
    return CountFilled<Slot, bool, char16_t, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                       std::uint32_t, std::int64_t, std::uint64_t, std::string, float, double, engine::Quaternion,
                       engine::Vector4, engine::Vector3, engine::Vector2>();
}

inline int FilledReaderSlots() { return CountAllSeventeen<BinReader>(); }
inline int FilledWriterSlots() { return CountAllSeventeen<BinWriter>(); }

}  // namespace binregistrytest
