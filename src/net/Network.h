#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>

// The older game-server link's facade, as far as the sign-in needs it. The link itself is not here:
// GSLink is none, the link calls do nothing, and OnConnect/ConnectError are never raised. The statics are
// the older link's view of the chosen server, written by the server choice and read by the title screen.
class LinkInClient;

class Network {
public:
    // Status word of the chosen game server ("debug" and "hide" mark maintenance).
    static inline std::string serverStatu;
    static inline bool isLogin = false;
    static inline std::string serverIP;
    static inline std::string serverIPv6;
    static inline std::int32_t serverPort = 0;

    using MessageHandler = std::function<void(std::istream& body)>;

    // Made on first use; lives for the process.
    static Network& Instance();

    LinkInClient* GSLink() const { return nullptr; }
    void Disconnect() {}
    void ClearBattleMsg() {}
    void Update() {}
    void RegisterMessageHandler(std::int32_t /*msgType*/, MessageHandler /*handler*/) {}
    void UnregisterMessageHandler(std::int32_t /*msgType*/) {}

    // Marks the older link as not logged in, then runs the app's steps (LoginOut, the "Title" scene, the
    // end of the loading overlay). Without them registered it logs one error line.
    static void ReLogin();
    static void SetReLoginSteps(std::function<void()> steps);

    // The statics and the registered steps back to their start state.
    static void ResetStatics();

private:
    Network() = default;
};
