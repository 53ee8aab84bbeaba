/*
 * Drives the test HTTP server with hand-written requests over raw sockets and compares the exact
 * bytes that come back. RawExchange returns one whole answer; both tests cut it at the first blank
 * line and check the status line and the body. The first test walks a table of fault switches,
 * then switches a host off and reads the request log, whose entries follow the table's order. The
 * second serves a folder and asks for paths inside and outside it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/LocalUpdateServer.h"
#include "support/TempFolder.h"

namespace LocalUpdateServerWire_test {

using Faults = LocalUpdateServer::Faults;

// Sends `request` on a fresh connection and reads until the server closes it (bounded).
std::string RawExchange(std::uint16_t port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        ::close(fd);
        // The marker holds no blank line, so a caller looking for the end of the head fails and
        // prints it; it also differs from the empty answer of a switched-off host.
        return "<no connect>";
    }
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    // The rounds bound the whole exchange: 400 waits of 50 ms give up after about 20 seconds of
    // silence, and at most 400 reads of 4096 bytes are kept, so a larger answer would come back
    // cut.
    for (int rounds = 0; rounds < 400; ++rounds) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero is an orderly close and a negative value an error such as a reset; either way the
        // bytes received so far are the answer, which the cut-off case needs.
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

struct WireCase {
    const char* name;
    std::string path;
    Faults faults;
    std::string range;
    std::string statusLine;
    std::string headerPart;  // must appear in the head; empty for none
    std::string body;
};

TEST(HttpDownloadServerWire, EachSwitchOnTheWire) {
    const std::string file = "0123456789";
    LocalUpdateServer server;
    server.Serve("/f", file);
    server.Serve("/cdnB/f", file);
    ASSERT_TRUE(server.Start());
    Faults whole;
    whole.ignoreRange = true;
    Faults cut;
    cut.closeAfter = 3;
    Faults flip;
    flip.flipAt = 4;
    Faults redirect;
    redirect.redirect = true;
    Faults failing;
    failing.status = 500;
    Faults slow;
    slow.throttle = 50;  // 5 bytes per 100 ms
    Faults shifted;
    shifted.shiftRange = 2;
    std::string flipped = file;
    // flipAt counts from the start of the file, not of the range: for bytes=3-5 the changed byte
    // is the second of three, '4' (0x34) turned into 0xCB.
    flipped[4] = static_cast<char>(flipped[4] ^ 0xFF);
    // The order matters: the log checks below use positions 1 and 5, and the first-time-only case
    // must follow the cut it reuses.
    const std::vector<WireCase> cases = {
        {"whole file", "/f", {}, "", "HTTP/1.1 200 OK", "Content-Length: 10", file},
        {"closed range", "/f", {}, "bytes=2-5", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 2-5/10", "2345"},
        {"open range", "/f", {}, "bytes=7-", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 7-9/10", "789"},
        {"range past the end", "/f", {}, "bytes=20-", "HTTP/1.1 416 Range Not Satisfiable", "Content-Range: bytes */10",
         ""},
        {"range ignored", "/f", whole, "bytes=2-5", "HTTP/1.1 200 OK", "", file},
        {"cut after three bytes", "/f", cut, "", "HTTP/1.1 200 OK", "Content-Length: 10", "012"},
        {"cut only the first time", "/f", {}, "", "HTTP/1.1 200 OK", "", file},
        {"flipped byte", "/f", flip, "bytes=3-5", "HTTP/1.1 206 Partial Content", "", flipped.substr(3, 3)},
        {"redirect", "/f", redirect, "", "HTTP/1.1 302 Found", "Location: /elsewhere", "redirect body"},
        {"status", "/f", failing, "", "HTTP/1.1 500 Fault", "", "fault body"},
        {"throttled", "/f", slow, "", "HTTP/1.1 200 OK", "", file},
        {"shifted range", "/f", shifted, "bytes=2-5", "HTTP/1.1 206 Partial Content", "Content-Range: bytes 4-7/10",
         "4567"},
        {"missing path", "/none", {}, "", "HTTP/1.1 404 Not Found", "", "not found"},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        // "cut only the first time" reuses the previous case's switch: its second request is whole.
        if (std::string(c.name) != "cut only the first time") server.SetFaults(c.path, c.faults);
        std::string request = "GET " + c.path + " HTTP/1.0\r\n";
        if (!c.range.empty()) request += "Range: " + c.range + "\r\n";
        const std::string answer = RawExchange(server.Port(), request + "\r\n");
        const std::size_t headEnd = answer.find("\r\n\r\n");
        // Stops here when there is no head, since npos + 4 would wrap round to 3 and compare the
        // wrong part of the answer.
        ASSERT_NE(headEnd, std::string::npos) << answer;
        const std::string head = answer.substr(0, headEnd);
        EXPECT_EQ(head.substr(0, head.find("\r\n")), c.statusLine);
        if (!c.headerPart.empty()) {
            EXPECT_NE(head.find(c.headerPart), std::string::npos) << head;
        }
        EXPECT_EQ(answer.substr(headEnd + 4), c.body);
    }
    // A switched-off host closes without a byte; the log keeps path, range, version, status and bytes.
    server.SetHostEnabled(LocalUpdateServer::kHostB, false);
    EXPECT_EQ(RawExchange(server.Port(), "GET /cdnB/f HTTP/1.1\r\n\r\n"), "");
    const auto log = server.Requests();
    // Thirteen cases and the request to the switched-off host, which is logged although it got no
    // answer, make 14 entries.
    ASSERT_EQ(log.size(), cases.size() + 1);
    EXPECT_EQ(log[1].range, "bytes=2-5");
    EXPECT_EQ(log[1].status, 206);
    // Counts body bytes only: 4 for "2345" here, and 3 below for the answer cut after "012".
    EXPECT_EQ(log[1].bytesSent, 4);
    EXPECT_EQ(log[5].bytesSent, 3);
    EXPECT_EQ(log.back().version, "HTTP/1.1");
    EXPECT_EQ(log.back().path, "/cdnB/f");
}

// Served from a folder, each file is looked up when asked for: one written after the start is found, and a
// path that climbs out of the folder or passes through a link is not.
TEST(HttpDownloadServerWire, AFolderIsLookedUpPerRequestAndNeverLeft) {
    engine::test::TempFolder temp;
    const std::filesystem::path root = temp.Path() / "set";
    std::filesystem::create_directories(root / "sub");
    std::ofstream(temp.Path() / "secret.txt") << "outside";
    // The link leads back to the folder that holds secret.txt, so /up/secret.txt names a real file
    // and its 404 comes from refusing the link.
    std::filesystem::create_directory_symlink(temp.Path(), root / "up");
    LocalUpdateServer server;
    server.ServeFolder(root);
    ASSERT_TRUE(server.Start());
    std::ofstream(root / "sub" / "late.txt") << "written after the start";
    struct Case {
        const char* path;
        const char* statusLine;
        const char* body;
    };
    // /sub is a folder, not a file, and /sub//late.txt would open on the file system, which treats
    // a doubled slash as one, yet is answered 404.
    const Case cases[] = {
        {"/sub/late.txt", "HTTP/1.1 200 OK", "written after the start"},
        {"/../secret.txt", "HTTP/1.1 404 Not Found", "not found"},
        {"/sub/../../secret.txt", "HTTP/1.1 404 Not Found", "not found"},
        {"/up/secret.txt", "HTTP/1.1 404 Not Found", "not found"},
        {"/sub", "HTTP/1.1 404 Not Found", "not found"},
        {"/sub//late.txt", "HTTP/1.1 404 Not Found", "not found"},
    };
    for (const Case& c : cases) {
        const std::string answer = RawExchange(server.Port(), "GET " + std::string(c.path) + " HTTP/1.0\r\n\r\n");
        const std::size_t headEnd = answer.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos) << c.path << ": " << answer;
        EXPECT_EQ(answer.substr(0, answer.find("\r\n")), c.statusLine) << c.path;
        EXPECT_EQ(answer.substr(headEnd + 4), c.body) << c.path;
    }
}

}  // namespace LocalUpdateServerWire_test
