/*
 * Tracks a capacity separately from the string's own, which may be larger, so growth follows the
 * same steps whatever the string library allocates.
 */
#include "foundation/StringBuilder.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

StringBuilder::StringBuilder(std::int32_t capacity) : capacity_(capacity) {
    if (capacity < 0) throw engine::ArgumentRangeError("capacity");
    text_.reserve(static_cast<std::size_t>(capacity));
}

StringBuilder& StringBuilder::Append(std::string_view text) {
    const std::size_t needed = text_.size() + text.size();
    if (needed > static_cast<std::size_t>(capacity_)) {
        // With capacity 16 and length 10, appending 10 bytes gives 32, while appending 40 gives
        // 50. The range check comes before any change, so a throw leaves text and capacity as they
        // were.
        const std::size_t grown = std::max<std::size_t>(needed, static_cast<std::size_t>(capacity_) * 2);
        if (grown > static_cast<std::size_t>(INT32_MAX)) throw engine::ArgumentRangeError("capacity");
        capacity_ = static_cast<std::int32_t>(grown);
        text_.reserve(grown);
    }
    text_ += text;
    return *this;
}

StringBuilder& StringBuilder::Append(char c) { return Append(std::string_view(&c, 1)); }

StringBuilder& StringBuilder::Clear() {
    text_.clear();
    return *this;
}

void StringBuilder::SetCapacity(std::int32_t capacity) {
    // Length is at least 0, so this also rejects negative values.
    if (capacity < Length()) throw engine::ArgumentRangeError("capacity");
    if (capacity == capacity_) return;
    std::string fresh;
    fresh.reserve(static_cast<std::size_t>(capacity));
    fresh = text_;
    text_.swap(fresh);
    capacity_ = capacity;
}
