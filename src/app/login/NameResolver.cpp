/*
 * Turns a host name into dotted IPv4 text, either through a replaceable function or through
 * getaddrinfo. Resolve copies the override while holding a mutex and runs it after the lock is
 * released; an empty override selects the system path. Neither path returns an empty text: that
 * case becomes a NameResolveError.
 */
#include "app/login/NameResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>

#include "engine/runtime/StaticResets.h"

namespace {

std::mutex& ResolverLock() {
    static std::mutex m;
    return m;
}

// Shared by Resolve and Set, so it may be touched only while ResolverLock is held.
NameResolver::Function& Override() {
    static NameResolver::Function f;
    return f;
}

[[maybe_unused]] const bool kNameResolverRegistered = [] {
    engine::StaticResets::Register("app.login.NameResolver", &NameResolver::ResetStatics);
    return true;
}();

}  // namespace

std::string NameResolver::SystemResolve(const std::string& host) {
    if (host.empty()) throw NameResolveError("cannot resolve an empty host name");
    addrinfo hints{};
    hints.ai_family = AF_INET;  // the main link connects over IPv4
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || found == nullptr) {
        if (found) ::freeaddrinfo(found);
        throw NameResolveError("cannot resolve " + host + ": " + ::gai_strerror(rc));
    }
    std::string text;
    // Entries are tried in the order getaddrinfo gives them; the first that converts ends the
    // search.
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_family != AF_INET || a->ai_addr == nullptr) continue;
        char buffer[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, buffer, sizeof buffer) != nullptr) {
            text = buffer;
            break;
        }
    }
    ::freeaddrinfo(found);
    if (text.empty()) throw NameResolveError("cannot resolve " + host + ": no IPv4 address");
    return text;
}

std::string NameResolver::Resolve(const std::string& host) {
    // A copy, so that the call runs unlocked: std::mutex is not recursive, and a resolver that
    // called Set would otherwise block on itself.
    Function resolver;
    {
        std::lock_guard lock(ResolverLock());
        resolver = Override();
    }
    if (!resolver) return SystemResolve(host);
    std::string text = resolver(host);
    if (text.empty()) throw NameResolveError("cannot resolve " + host);
    return text;
}

void NameResolver::Set(Function resolver) {
    std::lock_guard lock(ResolverLock());
    Override() = std::move(resolver);
}

// nullptr becomes an empty std::function, which Resolve tests for.
void NameResolver::ResetStatics() { Set(nullptr); }
