#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// One call on the stack. A frame the debug information says nothing about has an empty file and line 0;
// its method may still be known from the symbol table.
struct StackFrame {
    std::string method;
    std::string file;
    int line = 0;

    bool operator==(const StackFrame&) const = default;
};

class StackTrace {
public:
    // Deepest stack kept; logs need the callers near the top, not the whole start-up chain.
    static constexpr int kMaxDepth = 64;

    // A stack as return addresses, innermost first: cheap to take and to compare; decoded on demand.
    struct Addresses {
        std::array<const void*, kMaxDepth> pcs{};
        int count = 0;

        std::span<const void* const> View() const { return {pcs.data(), static_cast<std::size_t>(count)}; }
    };

    // The calling thread's return addresses, starting at the caller of CaptureAddresses; `skip` drops that
    // many more frames above it. Never allocates, never throws.
    static Addresses CaptureAddresses(int skip = 0) noexcept;

    // The frames of a captured stack. Each distinct stack is decoded once per process by the one decoder
    // (which reads the debug information once) and shared from then on; an empty list when decoding fails.
    static std::shared_ptr<const std::vector<StackFrame>> Decode(const Addresses& addresses);

    // The calling thread's stack, innermost first, starting at the caller of Capture; `skip` drops that
    // many more frames above it (a logging helper skips itself this way). Never throws.
    static std::vector<StackFrame> Capture(int skip = 0);

    // One line per frame, each ending in '\n': "method at file:line", or "method" without a location.
    static std::string Format(std::span<const StackFrame> frames);

    // Distinct stacks decoded so far, and lookups answered from the decoded ones.
    static std::size_t DecodedStacks();
    static std::size_t ReusedStacks();
};

}  // namespace engine
