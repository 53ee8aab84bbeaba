#pragma once

#include <memory>
#include <string>

// The link's own systems that live in the main-link client and are reached from the protocol's handlers.
// The client's ReconnectSystem fills the reconnect slot at start-up.

// Reconnection: shows the dialog of `tipKey` whose OK returns the game to the login state.
class LinkReconnect {
public:
    virtual ~LinkReconnect() = default;
    virtual void StartReconnect(const std::string& tipKey) = 0;
};

class LinkSystems {
public:
    static void SetReconnectSystem(std::shared_ptr<LinkReconnect> system);
    // None until the client has registered its reconnect system.
    static std::shared_ptr<LinkReconnect> ReconnectSystem();

    static void ResetStatics();
};
