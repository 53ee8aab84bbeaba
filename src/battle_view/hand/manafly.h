#pragma once

#include <vector>

#include "engine/objects/Script.h"

// The mana ball's flight between a cell and a mana number. Stand-in until the card-flight animations
// land: it keeps each flight it is given (start and end, x and y only) so the screen's callers can be
// checked; the ball shows nothing yet.
class manafly : public engine::Script {
public:
    static constexpr const char* kTypeName = "manafly";

    struct Flight {
        float fromX = 0, fromY = 0, toX = 0, toY = 0;
        friend bool operator==(const Flight&, const Flight&) = default;
    };

    void Init(float fromX, float fromY, float toX, float toY) { inits.push_back({fromX, fromY, toX, toY}); }

    std::vector<Flight> inits;
};
