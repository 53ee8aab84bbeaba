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
    // Back to idle after a login that marked itself as a reconnect, and when the lobby opens.
    virtual void ResetStatus() {}
    // A login request was sent by the reconnect; the player-data response clears it.
    virtual bool IsReconnectLoging() const { return false; }
    virtual void IsReconnectLoging(bool) {}
    // The account was signed in elsewhere; while set, lost links are not reconnected.
    virtual bool IsDisplacement() const { return false; }
    virtual void IsDisplacement(bool) {}
};

class HeartSystem;

class LinkSystems {
public:
    static void SetReconnectSystem(std::shared_ptr<LinkReconnect> system);
    // None until the client has registered its reconnect system.
    static std::shared_ptr<LinkReconnect> ReconnectSystem();

    // The heartbeat that the heartbeat response's handler feeds; none until the client sets it.
    static void SetHeartSystem(std::shared_ptr<::HeartSystem> system);
    static std::shared_ptr<::HeartSystem> HeartSystem();

    static void ResetStatics();
};
