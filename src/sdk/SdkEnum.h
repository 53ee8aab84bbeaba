#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// Every enumeration that crosses the platform bridge has one constexpr table of its member names,
// specialised beside the enumeration: `template <> struct SdkEnumNames<E> { static constexpr std::array
// kRows = {...}; };`. Requests send the name from it; answers are read back through it.
template <class E>
struct SdkEnumNames;

template <class E>
using SdkEnumRow = std::pair<E, std::string_view>;

// The member's name; empty for a value that is no member.
template <class E>
constexpr std::string_view SdkEnumName(E value) {
    for (const auto& row : SdkEnumNames<E>::kRows) {
        if (row.first == value) return row.second;
    }
    return {};
}

// True when `item` is exactly (case-sensitively) a member's name, which is then stored in `value`; a
// decimal number is no name. On false `value` keeps what the caller put there.
template <class E>
constexpr bool SdkParseEnum(std::string_view item, E& value) {
    for (const auto& row : SdkEnumNames<E>::kRows) {
        if (row.second == item) {
            value = row.first;
            return true;
        }
    }
    return false;
}

// The rows of a table whose values run 0, 1, 2 … in order, checked at compile time.
template <class E, std::size_t N>
constexpr bool SdkRowsInOrder(const std::array<SdkEnumRow<E>, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].first) != i) return false;
    }
    return true;
}
