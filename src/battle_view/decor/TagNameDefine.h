#pragma once

// Object tags the scenes give their slot and terrain objects.
struct TagNameDefine {
    static constexpr const char* Slot = "Slot";
    static constexpr const char* Terrain = "Terrain";
};
