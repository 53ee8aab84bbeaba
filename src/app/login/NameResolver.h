#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// The name service: a host name (or an address) to the text of its first IPv4 address, as the main link
// connects over IPv4. Called synchronously on the main thread. Tests map names through Set.
class NameResolver {
public:
    using Function = std::function<std::string(const std::string& host)>;

    // The first IPv4 address of `host` as dotted text. Throws NameResolveError when it does not resolve.
    static std::string Resolve(const std::string& host);
    // Replaces the resolver; an empty function restores the system's (getaddrinfo). Reset with the statics.
    static void Set(Function resolver);
    // The system's resolver, whatever is set.
    static std::string SystemResolve(const std::string& host);
    static void ResetStatics();
};

class NameResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
