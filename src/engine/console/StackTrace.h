#pragma once

#include <string>
#include <vector>

namespace engine {

// One call on the stack. A frame the debug information says nothing about has an empty file and line 0;
// its method may still be known from the symbol table.
struct StackFrame {
    std::string method;
    std::string file;
    int line = 0;
};

class StackTrace {
public:
    // Deepest stack kept; logs need the callers near the top, not the whole start-up chain.
    static constexpr int kMaxDepth = 64;

    // The calling thread's stack, innermost first, starting at the caller of Capture; `skip` drops that
    // many more frames above it (a logging helper skips itself this way). Never throws.
    static std::vector<StackFrame> Capture(int skip = 0);

    // One line per frame, each ending in '\n': "method at file:line", or "method" without a location.
    static std::string Format(const std::vector<StackFrame>& frames);
};

}  // namespace engine
