#pragma once

#include <iterator>
#include <string_view>

namespace engine {

// The first entry of `list` whose `name` member equals `name`; null when there is none.
template <class List>
auto FindByName(const List& list, std::string_view name) -> decltype(&*std::begin(list)) {
    for (const auto& entry : list) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace engine
