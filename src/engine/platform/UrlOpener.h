#pragma once

#include <string>

namespace engine {

// Hands an address to whatever opens it outside the app (a browser). App::OpenUrl calls it only for http
// and https addresses, after recording them. Kept free of code so the engine core can call it without
// linking the platform layer.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was refused or could not be handed on.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
