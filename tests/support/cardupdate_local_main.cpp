// cardupdate-local: the local update server on a folder, as a standalone process, for running the client's
// resource update by hand or from a test.
//
//     cardupdate-local --root DIR [--port N] [--fault PATH:KIND[:ARG]]...
//
// Every regular file below DIR is served at "/" + its relative path, looked up at each request. N = 0 picks a free port (default 8870,
// the port of the client's shipped package); the first line
// printed is "listening on 127.0.0.1:PORT". A fault applies to one served path; KIND is one of
//     status:CODE[:TIMES]   answer CODE (to the first TIMES requests only)
//     close:BYTES           close the connection after BYTES body bytes, on the first request
//     throttle:BPS          send the body at BPS bytes a second
//     stall                 send the headers, then nothing
//     ignore-range          answer 200 with the whole body to a range request
//     flip:OFFSET           flip the byte at OFFSET
//     redirect              answer 302
//     shift:BYTES           answer a range BYTES off the one asked for
// It stops on SIGTERM or SIGINT.

#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "support/LocalUpdateServer.h"

namespace cardupdate_local {

int Usage(const std::string& why) {
    std::cerr << "cardupdate-local: " << why << "\n"
              << "usage: cardupdate-local --root DIR [--port N] [--fault PATH:KIND[:ARG]]...\n";
    return 2;
}

std::int64_t NonNegative(const std::string& text) {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used != text.size() || value < 0) throw std::invalid_argument(text);
    return value;
}

// Adds the fault `option` (PATH:KIND[:ARG]) to `faults`; false when it cannot be read.
bool AddFault(const std::string& option, std::map<std::string, LocalUpdateServer::Faults>& faults) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t colon = option.find(':', from);
        parts.push_back(option.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    if (parts.size() < 2 || parts[0].empty()) return false;
    std::string path = parts[0];
    if (path.front() != '/') path.insert(path.begin(), '/');
    const std::string& kind = parts[1];
    const std::string arg = parts.size() > 2 ? parts[2] : "";
    LocalUpdateServer::Faults& f = faults[path];
    try {
        if (kind == "status" && !arg.empty() && parts.size() <= 4) {
            f.status = static_cast<int>(NonNegative(arg));
            if (parts.size() == 4) f.statusTimes = static_cast<int>(NonNegative(parts[3]));
        } else if (kind == "close" && parts.size() == 3) {
            f.closeAfter = NonNegative(arg);
        } else if (kind == "throttle" && parts.size() == 3) {
            f.throttle = NonNegative(arg);
        } else if (kind == "stall" && parts.size() == 2) {
            f.stallAfterHeaders = true;
        } else if (kind == "ignore-range" && parts.size() == 2) {
            f.ignoreRange = true;
        } else if (kind == "flip" && parts.size() == 3) {
            f.flipAt = NonNegative(arg);
        } else if (kind == "redirect" && parts.size() == 2) {
            f.redirect = true;
        } else if (kind == "shift" && parts.size() == 3) {
            f.shiftRange = NonNegative(arg);
        } else {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace cardupdate_local

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using cardupdate_local::Usage;
    std::string root;
    std::uint16_t port = 8870;
    std::map<std::string, LocalUpdateServer::Faults> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        if (arg == "--root") {
            root = value;
        } else if (arg == "--port") {
            try {
                const std::int64_t n = cardupdate_local::NonNegative(value);
                if (n > 65535) return Usage("bad port " + value);
                port = static_cast<std::uint16_t>(n);
            } catch (const std::exception&) {
                return Usage("bad port " + value);
            }
        } else if (arg == "--fault") {
            if (!cardupdate_local::AddFault(value, faults)) return Usage("bad fault " + value);
        } else {
            return Usage("unknown option " + arg);
        }
    }
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return Usage("--root must name a folder");

    // The signals are taken by sigwait below, so block them before any server thread starts.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    LocalUpdateServer server;
    // Looked up per request: a test may write the set once it knows the port.
    server.ServeFolder(root);
    for (auto& [path, f] : faults) server.SetFaults(path, f);
    if (!server.Start(port)) {
        std::cerr << "cardupdate-local: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server.Port() << std::endl;
    std::cout << "serving " << root << std::endl;
    int received = 0;
    sigwait(&stop, &received);
    server.Stop();
    for (const LocalUpdateServer::Request& r : server.Requests()) {
        std::cout << "request " << r.path << (r.range.empty() ? "" : " range " + r.range) << " -> " << r.status
                  << " " << r.bytesSent << " bytes" << std::endl;
    }
    return 0;
}
