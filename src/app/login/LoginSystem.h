#pragma once

#include <cstdint>

// Login and server choice. The sign-in issue fills it; here it has the members the hub and the world
// state use.
class LoginSystem {
public:
    // Login attempts of the current sign-in; the world state clears it.
    std::int32_t LoginCont = 0;
    void Update() {}
};
