#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/runtime/Boxed.h"

// One configured game server of the first scene.
struct IPaddress {
    std::string ServerName;
    std::string address;
    std::string serverID = "1";
    std::int32_t port = 1111;

    // "name  address :port : server id".
    std::string ToString() const;
    friend bool operator==(const IPaddress&, const IPaddress&) = default;
};

// The persistent scene object beside the older link's facade: it holds the download folder's address of
// the update server, shows the reconnect canvas when the link drops while logged in and hides it on
// connect and on logout, and registers the facade's handler of the reconnect handshake.
class NetworkSystem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "NetworkSystem";

    // The client setting UpdateDownloadAddress is read from (empty by default: the deployment sets it).
    static inline std::string downloadAddressSetting;
    static inline NetworkSystem* me = nullptr;

    engine::Ref<engine::SceneObject> canvas;
    std::vector<IPaddress> ServerIP;
    std::string ChannelName;
    std::string ClientRegion;
    std::string UpdateDownloadAddress;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void OnDisconnect(const engine::Boxed& ob);
    void OnConnect(const engine::Boxed& ob);

    static void ResetStatics();
};
