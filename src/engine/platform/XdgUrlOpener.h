#pragma once

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// The desktop runner's opener: starts `xdg-open URL` as a child process with an argument vector, never
// through a shell, and only for http and https addresses without control characters or spaces. The child
// is reaped in the background.
class XdgUrlOpener : public UrlOpener {
public:
    // `program` is looked up on PATH when it has no slash.
    explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    bool Open(const std::string& url) override;
    // The same, waiting for the child; its exit status, or -1 when it did not start or was refused.
    int OpenAndWait(const std::string& url);

    // Whether `url` would be handed on: http(s), something after the scheme, no control character or space.
    static bool Accepts(const std::string& url);
    const std::string& Program() const { return program_; }

private:
    // The child's pid, or -1.
    int Spawn(const std::string& url);

    std::string program_;
};

}  // namespace engine
