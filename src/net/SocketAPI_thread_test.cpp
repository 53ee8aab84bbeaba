/*
 * Checks what SocketAPI::Connect gives back and logs, using a local game server as the peer, and
 * checks that this server rejects bad options and scripts. The connect cases are a table run
 * through one parameterized test; cancelling has its own test because it must leave the result
 * text empty.
 */
#include "net/SocketAPI.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "net/SocketLog.h"
#include "support/LocalGameServer.h"

namespace SocketAPI_thread_test {

struct ConnectCase {
    const char* name;
    std::string host;
    // When true, `port` is ignored and the server's own port is used.
    bool useServerPort;
    std::int32_t port;
    bool connects;
    const char* errorPart;  // in the error text; empty when none is given
};

class SocketAPIConnectTest : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(SocketAPIConnectTest, ConnectsOrExplainsWhy) {
    const ConnectCase& c = GetParam();
    LocalGameServer::Options options;
    options.heartOnAccept = false;
    LocalGameServer server(options);
    std::atomic<bool> cancel{false};
    const auto r = SocketAPI::Connect(c.host, c.useServerPort ? server.Port() : c.port, cancel);
    EXPECT_EQ(r.fd >= 0, c.connects);
    if (r.fd >= 0) {
        EXPECT_TRUE(server.WaitForConnection(1));
        // Connect handed the descriptor over, so the test has to close it.
        SocketAPI::Close(r.fd);
    }
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    if (!c.connects) {
        // The failing rows all fail before a socket is made, where the logged text is also the
        // returned one.
        EXPECT_EQ(SocketLog::ERROR_MSG(), r.error);
    }
}

// Port 70000 is above 65535 and is refused before the host is looked up; the empty host passes the
// port check and fails in the lookup.
INSTANTIATE_TEST_SUITE_P(
    Hosts, SocketAPIConnectTest,
    ::testing::Values(ConnectCase{"DottedAddress", "127.0.0.1", true, 0, true, ""},
                      ConnectCase{"HostName", "localhost", true, 0, true, ""},
                      ConnectCase{"EmptyHost", "", true, 0, false, "cannot resolve"},
                      ConnectCase{"PortOutOfRange", "127.0.0.1", false, 70000, false, "port out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SocketAPITest, CancelledConnectGivesNoSocketAndNoText) {
    LocalGameServer server;
    // Set before the call, so the wait for the connect gives up at its first check, without
    // polling.
    std::atomic<bool> cancel{true};
    const auto r = SocketAPI::Connect("127.0.0.1", server.Port(), cancel);
    EXPECT_LT(r.fd, 0);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(SocketLog::ERROR_MSG(), "connect: cancelled");
}

TEST(LocalGameServerTest, RefusesAnyAddressButLoopback) {
    LocalGameServer::Options options;
    options.host = "0.0.0.0";
    EXPECT_THROW(LocalGameServer{options}, std::invalid_argument);
}

TEST(LocalGameServerTest, ScriptsRefuseUnknownStepsAndClasses) {
    LocalGameServer server;
    ScriptCatalogue classes;
    // This script fails on the name of its step; the next one has a known step, `send`, and fails
    // on the message class it names.
    EXPECT_THROW(server.LoadScript(nlohmann::json::parse(R"({"onConnect":[{"dance":true}]})"), classes),
                 std::invalid_argument);
    EXPECT_THROW(server.LoadScript(nlohmann::json::parse(R"({"on":{"100201":[{"send":"NoSuchMessage"}]}})"), classes),
                 std::invalid_argument);
}

}  // namespace SocketAPI_thread_test
