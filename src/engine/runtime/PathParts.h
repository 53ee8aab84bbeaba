#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Walks the parts of a "/"-separated path in order, empty ones included: "a//b/" is "a", "", "b", "", and
// "" is one empty part. `step` answers false to stop; the walk answers whether it passed every part.
template <class Step>
bool ForEachPathPart(std::string_view path, Step&& step) {
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        if (!step(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start))) {
            return false;
        }
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// The parts ForEachPathPart walks, as strings.
inline std::vector<std::string> SplitPathParts(std::string_view path) {
    std::vector<std::string> parts;
    ForEachPathPart(path, [&parts](std::string_view part) {
        parts.emplace_back(part);
        return true;
    });
    return parts;
}

}  // namespace engine
