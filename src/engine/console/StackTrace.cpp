#include "engine/console/StackTrace.h"

// The build defines BOOST_STACKTRACE_LINK: the decoder compiled into libboost_stacktrace_backtrace is used
// rather than the header-only one, whose <backtrace.h> clang cannot see.
#include <boost/stacktrace.hpp>

#include <climits>

namespace engine {

std::vector<StackFrame> StackTrace::Capture(int skip) {
    std::vector<StackFrame> frames;
    try {
        // One more than asked for: the trace would otherwise start with Capture itself.
        const std::size_t toSkip = static_cast<std::size_t>(skip > 0 ? skip : 0) + 1;
        const boost::stacktrace::stacktrace trace(toSkip, static_cast<std::size_t>(kMaxDepth));
        frames.reserve(trace.size());
        for (const boost::stacktrace::frame& frame : trace) {
            if (frame.empty()) {
                continue;
            }
            StackFrame out;
            out.method = frame.name();
            out.file = frame.source_file();
            const std::size_t line = out.file.empty() ? 0 : frame.source_line();
            out.line = line > static_cast<std::size_t>(INT_MAX) ? 0 : static_cast<int>(line);
            if (out.line == 0) {
                out.file.clear();
            }
            frames.push_back(std::move(out));
        }
    } catch (...) {
        // Out of memory while decoding: a log without a stack beats a log that throws.
        frames.clear();
    }
    return frames;
}

std::string StackTrace::Format(const std::vector<StackFrame>& frames) {
    std::string text;
    for (const StackFrame& frame : frames) {
        text += frame.method.empty() ? std::string("<unknown>") : frame.method;
        if (!frame.file.empty() && frame.line > 0) {
            text += " at ";
            text += frame.file;
            text += ':';
            text += std::to_string(frame.line);
        }
        text += '\n';
    }
    return text;
}

}  // namespace engine
