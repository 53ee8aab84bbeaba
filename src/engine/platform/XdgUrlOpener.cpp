/*
 * Checks a web address and starts an external program with it as a child process. Both ways of
 * opening share one spawn step, which runs the check first. They differ in who collects the child:
 * a detached thread, or the caller, who then gets the exit status.
 */
#include "engine/platform/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/console/Console.h"

extern char** environ;

namespace engine {

bool XdgUrlOpener::Accepts(const std::string& url) {
    std::string head = url.substr(0, 8);
    for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t rest = 0;
    if (head.rfind("https://", 0) == 0) rest = 8;
    else if (head.rfind("http://", 0) == 0) rest = 7;
    else return false;
    if (url.size() <= rest) return false;
    // Read as unsigned, so bytes from 0x80 up are not negative and do not count as control
    // characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

int XdgUrlOpener::Spawn(const std::string& url) {
    if (!Accepts(url)) {
        Console::Warning("OpenUrl: refused an address that is not a plain http(s) URL");
        return -1;
    }
    // posix_spawn takes non-const strings; these copies live until the call returns.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    const int rc = program_.find('/') == std::string::npos
                       ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)
                       : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawn returns the error number itself, so rc, not errno, is given to strerror.
    if (rc != 0) {
        Console::Warning("OpenUrl: cannot start " + program_ + ": " + std::strerror(rc));
        return -1;
    }
    return pid;
}

// True means that the child was started, not that it succeeded.
bool XdgUrlOpener::Open(const std::string& url) {
    const int pid = Spawn(url);
    if (pid < 0) return false;
    // Reaped off the main thread so the opener never blocks a frame and leaves no zombie.
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& e) {
        Console::Warning(std::string("OpenUrl: the opener's child is left unreaped: ") + e.what());
    }
    return true;
}

int XdgUrlOpener::OpenAndWait(const std::string& url) {
    const int pid = Spawn(url);
    if (pid < 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A child ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
