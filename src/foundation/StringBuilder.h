#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A text builder over UTF-8 that keeps a capacity of its own, in bytes, so the builder pools can read and
// cut it back exactly: appending past it doubles it (at least to what is needed).
class StringBuilder {
public:
    static constexpr std::int32_t DefaultCapacity = 16;

    explicit StringBuilder(std::int32_t capacity = DefaultCapacity);

    StringBuilder& Append(std::string_view text);
    StringBuilder& Append(char c);
    StringBuilder& Clear();

    std::int32_t Length() const { return static_cast<std::int32_t>(text_.size()); }
    std::int32_t Capacity() const { return capacity_; }
    // ArgumentRangeError below the length.
    void SetCapacity(std::int32_t capacity);

    const std::string& Str() const { return text_; }
    std::string ToString() const { return text_; }

private:
    std::string text_;
    std::int32_t capacity_;
};
