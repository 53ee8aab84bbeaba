#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterSettings.h"

extern char** environ;

namespace DownloadAgainstNginx_test {

namespace fs = std::filesystem;
using Quorvan::Update::ByteRange;
using Quorvan::Update::Download;
using Quorvan::Update::FileDownload;
using Quorvan::Update::UpdaterSettings;

std::string FindNginx() {
    for (const char* candidate : {"/usr/sbin/nginx", "/usr/bin/nginx", "/usr/local/sbin/nginx"}) {
        if (::access(candidate, X_OK) == 0) return candidate;
    }
    return {};
}

std::uint16_t FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(fd);
    return ntohs(sa.sin_port);
}

bool PortAnswers(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
    ::close(fd);
    return ok;
}

// nginx as a child process in the foreground, with every path of its own under a temporary folder.
class NginxChild {
public:
    NginxChild(const std::string& binary, const fs::path& prefix, const fs::path& root, std::uint16_t port) {
        fs::create_directories(prefix / "logs");
        const std::string p = prefix.string();
        updatepack::WriteFile(prefix / "nginx.conf",
                              "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + p + "/nginx.pid;\n"
                              "error_log stderr;\nevents { worker_connections 32; }\nhttp {\n  access_log off;\n"
                              "  client_body_temp_path " + p + "/body;\n  proxy_temp_path " + p + "/proxy;\n"
                              "  fastcgi_temp_path " + p + "/fastcgi;\n"
                              "  server {\n    listen 127.0.0.1:" + std::to_string(port) + ";\n    root " +
                                  root.string() + ";\n  }\n}\n");
        const std::string conf = p + "/nginx.conf";
        std::vector<std::string> args = {binary, "-p", p, "-c", conf, "-e", "stderr"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    }
    ~NginxChild() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    NginxChild(const NginxChild&) = delete;
    NginxChild& operator=(const NginxChild&) = delete;
    bool Running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

TEST(DownloadAgainstNginx, FullRangeResumeAndMissing) {
    const std::string binary = FindNginx();
    if (binary.empty()) {
        if (std::getenv("CI") != nullptr) FAIL() << "nginx is missing: scripts/setup.sh installs nginx-light";
        GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs nginx-light)";
    }
    engine::test::TempFolder temp;
    std::string body(30000, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 13 + 5) % 251);
    updatepack::WriteFile(temp.Path() / "www" / "f.bin", body);
    const std::uint16_t port = FreeLoopbackPort();
    NginxChild nginx(binary, temp.Path() / "nginx", temp.Path() / "www", port);
    bool up = false;
    for (int i = 0; i < 500 && !up && nginx.Running(); ++i) {
        up = PortAnswers(port);
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(up) << "nginx did not come up on port " << port;
    UpdaterSettings::Current().pauseAfterTransfer = std::chrono::milliseconds(0);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/f.bin";

    const std::string full = temp / "full.bin";
    FileDownload whole;
    EXPECT_EQ(whole.DownloadFile(full, url, false), 1);
    EXPECT_EQ(updatepack::ReadFile(full), body);

    const std::string part = temp / "range.bin";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    Download ranged;
    EXPECT_EQ(ranged.HttpDownload(url, file, ByteRange{1000, 2999}), 1);
    std::fclose(file);
    EXPECT_EQ(updatepack::ReadFile(part), body.substr(1000, 2000));

    const std::string resumed = temp / "resume.bin";
    updatepack::WriteFile(resumed, body.substr(0, 12345));
    FileDownload resume;
    EXPECT_EQ(resume.DownloadFileEx(resumed, static_cast<std::int64_t>(body.size()), url, true), 1);
    EXPECT_EQ(updatepack::ReadFile(resumed), body);

    FileDownload missing;
    EXPECT_EQ(missing.DownloadFile(temp / "none.bin", "http://127.0.0.1:" + std::to_string(port) + "/none.bin", false),
              -15);
}

}  // namespace DownloadAgainstNginx_test
