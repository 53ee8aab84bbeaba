#pragma once

#include <cstdint>
#include <vector>

// The build-deck-by-race form. Its race choice (at most two races, oldest first) is what the one-key
// deck build reads.
class UIBuildDeckForm {
public:
    static inline std::vector<std::int32_t> RaceIndex;
};
