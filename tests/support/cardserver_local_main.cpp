// cardserver-local: the local game server as a standalone process, for running the client by hand or
// from a test. cardserver-local [--port N] [--script file.json] [--server-time S]
// A script's "replays" member lists and serves recorded battles (LocalGameServer::LoadReplays).
// A script's top-level "battle" member is a battle script: the battle referee plays it, starting on the
// first request of the id "battleStartOn" names (105201 when it is absent).
// A top-level "pvpTwo" member is the two-client mode (battle::test::PvpRelay): two clients' match requests
// are paired into one fight that the server relays and judges. --faults NAME picks one of its fault sets,
// --uploads DIR keeps each client's last log upload there, and the exit code on a stop signal is 4 when the
// digests of a round differed.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/BoundedJson.h"
#include "protocol/Protocol.h"
#include "protocol/system/ResHeartMessage.h"
#include "protocol/system/SystemMessages.h"
#include "support/FamilyScriptClasses.h"
#include "support/LocalGameServer.h"
#ifdef CARDCLIENT_WITH_REFEREE
#include "support/BattleReferee.h"
#include "support/PvpRelay.h"
#include "support/SampleGameData.h"
#endif

namespace {

int Usage() {
    std::cerr << "usage: cardserver-local [--port N] [--script file.json] [--server-time S] [--faults NAME]"
                 " [--uploads DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    LocalGameServer::Options options;
    std::string scriptPath;
    std::string faultSet;
    std::string uploadsDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        try {
            if (arg == "--port") {
                const int port = std::stoi(value);
                if (port < 0 || port > 65535) return Usage();
                options.port = static_cast<std::uint16_t>(port);
            } else if (arg == "--script") {
                scriptPath = value;
            } else if (arg == "--faults") {
                faultSet = value;
            } else if (arg == "--uploads") {
                uploadsDir = value;
            } else if (arg == "--server-time") {
                options.serverTime = std::stoi(value);
            } else {
                return Usage();
            }
        } catch (const std::exception&) {
            return Usage();
        }
    }

    // The signals are taken by sigwait below; blocked before any thread starts so every thread inherits it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    if (!catalogue.FindResponse(ResHeartMessage::ID)) RegisterHeartMessages(catalogue);
    ScriptCatalogue classes;
    AddFamilyScriptClasses(classes);

    options.catalogue = &catalogue;
    options.onRequest = [](const ServerRequest& r) {
        // The log form redacts secrets; an undecoded request is shown by size only.
        // Each decoded request is logged under its class name.
        const std::string form = r.message ? r.message->ClassName() + " " + r.message->ToString()
                                           : "(" + std::to_string(r.raw.size()) + " bytes)";
        std::printf("request %d connection %d counter %u%s %s\n", r.id, r.connection, r.counter,
                    r.checkOk ? "" : " BAD-CHECK", form.c_str());
        std::fflush(stdout);
    };

    try {
        nlohmann::json script = nlohmann::json::object();
        if (!scriptPath.empty()) {
            std::ifstream in(scriptPath);
            if (!in) {
                std::cerr << "cannot read " << scriptPath << "\n";
                return 1;
            }
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            script = engine::safejson::Parse(text, scriptPath);
        }
#ifdef CARDCLIENT_WITH_REFEREE
        // Made before the server: its replies run on the server's threads until the server is gone.
        std::unique_ptr<battle::test::BattleReferee> referee;
        std::unique_ptr<battle::test::PvpRelay> relay;
        if (script.contains("pvpTwo")) {
            if (script.contains("battle")) {
                std::cerr << "cardserver-local: a script has \"battle\" or \"pvpTwo\", not both\n";
                return 1;
            }
            battle::test::LoadSampleGameData();
            const nlohmann::json login = script.contains("on") ? script.at("on").value("101204", nlohmann::json::array())
                                                               : nlohmann::json::array();
            relay = std::make_unique<battle::test::PvpRelay>(
                battle::test::ParsePvpRelayScript(script.at("pvpTwo"), login, faultSet), classes,
                [](const std::string& line) {
                    std::printf("%s\n", line.c_str());
                    std::fflush(stdout);
                });
        } else if (!faultSet.empty()) {
            std::cerr << "cardserver-local: --faults needs a script with \"pvpTwo\"\n";
            return 2;
        }
        if (script.contains("battle")) {
            battle::test::LoadSampleGameData();
            referee = std::make_unique<battle::test::BattleReferee>(battle::test::ParseRefereeScript(script.at("battle")));
        }
#else
        if (script.contains("battle") || script.contains("pvpTwo")) {
            std::cerr << "cardserver-local: this build has no battle referee\n";
            return 1;
        }
#endif
        LocalGameServer server(options);
        server.LoadScript(script, classes);
        // Recorded battles for the replay list and the replay fetch; recording files sit beside the script.
        if (script.contains("replays")) {
            server.LoadReplays(script.at("replays"), std::filesystem::path(scriptPath).parent_path());
        }
#ifdef CARDCLIENT_WITH_REFEREE
        // The script may name the request that starts the battle ("battleStartOn"); the first deployment
        // request by default.
        if (referee) {
            const std::int32_t startOn = script.value("battleStartOn", static_cast<std::int32_t>(ReqDeployMessage::ID));
            referee->Attach(server, startOn);
        }
        if (relay) relay->Attach(server);
#endif
        std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.Port()));
        std::fflush(stdout);
        int sig = 0;
        sigwait(&signals, &sig);
        std::printf("stopping on signal %d\n", sig);
        std::fflush(stdout);
#ifdef CARDCLIENT_WITH_REFEREE
        if (relay) {
            if (!uploadsDir.empty()) relay->WriteUploads(uploadsDir);
            if (const auto desync = relay->Desync()) {
                std::printf("pvp-two: exit 4: the digests of round %d differed\n", desync->Round);
                std::fflush(stdout);
                return 4;
            }
        }
#endif
    } catch (const std::exception& e) {
        std::cerr << "cardserver-local: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
