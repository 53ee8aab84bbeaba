#pragma once

// A child process with its standard output on a pipe, for tests that run a built binary (the local game
// server): its output is read with a bound, and the destructor kills and reaps it if it is still there.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~ChildProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // Reads output until `done` holds for what was read, the output ends or `timeout` passes.
    bool ReadUntil(const std::function<bool(const std::string&)>& done, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done(text_)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || out_ < 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[4096];
            const ssize_t n = ::read(out_, buf, sizeof(buf));
            if (n <= 0) return done(text_);
            text_.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }

    // The port of the local game server's first line, "listening on 127.0.0.1:<port>"; none when the line
    // does not come within `timeout` or says something else.
    std::optional<std::uint16_t> ListeningPort(std::chrono::milliseconds timeout) {
        if (!ReadUntil([](const std::string& t) { return t.find('\n') != std::string::npos; }, timeout)) {
            return std::nullopt;
        }
        const std::string first = text_.substr(0, text_.find('\n'));
        const std::string prefix = "listening on 127.0.0.1:";
        if (first.rfind(prefix, 0) != 0) return std::nullopt;
        try {
            const int port = std::stoi(first.substr(prefix.size()));
            if (port <= 0 || port > 65535) return std::nullopt;
            return static_cast<std::uint16_t>(port);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    const std::string& Text() const { return text_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string text_;
};

}  // namespace testsupport
