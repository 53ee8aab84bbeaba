#pragma once

#include <cstdint>
#include <concepts>
#include <string_view>

// The registry key of a form class: the 32-bit string hash of its simple name over UTF-16 units, from 0,
// h = h * 31 + unit, wrapping through unsigned 32 bits and read as signed. C++ type names are not usable,
// so every form class declares its simple name as `static constexpr std::string_view kFormName`.
std::int32_t FormCode(std::string_view utf8Name);

template <class T>
concept NamedForm = requires {
    { T::kFormName } -> std::convertible_to<std::string_view>;
};

template <NamedForm T>
std::int32_t FormCodeOf() {
    static const std::int32_t code = FormCode(T::kFormName);
    return code;
}
