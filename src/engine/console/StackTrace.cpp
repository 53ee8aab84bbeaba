#include "engine/console/StackTrace.h"

// The build defines BOOST_STACKTRACE_LINK: the unwinder compiled into libboost_stacktrace_backtrace is
// used, and so is the libbacktrace that library carries.
#include <boost/core/demangle.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

#if __has_include(<backtrace.h>)
#include <backtrace.h>
#else
// libbacktrace's interface, for compilers that do not see the header installed with g++.
extern "C" {
struct backtrace_state;
typedef void (*backtrace_error_callback)(void* data, const char* msg, int errnum);
typedef int (*backtrace_full_callback)(void* data, uintptr_t pc, const char* filename, int lineno,
                                       const char* function);
typedef void (*backtrace_syminfo_callback)(void* data, uintptr_t pc, const char* symname, uintptr_t symval,
                                           uintptr_t symsize);
struct backtrace_state* backtrace_create_state(const char* filename, int threaded,
                                               backtrace_error_callback error_callback, void* data);
int backtrace_pcinfo(struct backtrace_state* state, uintptr_t pc, backtrace_full_callback callback,
                     backtrace_error_callback error_callback, void* data);
int backtrace_syminfo(struct backtrace_state* state, uintptr_t addr, backtrace_syminfo_callback callback,
                      backtrace_error_callback error_callback, void* data);
}
#endif

namespace engine {

namespace {

struct PcInfo {
    std::string function;
    std::string file;
    std::size_t line = 0;
};

// Inlined calls report innermost first; as boost's decoder did, the last report (the enclosing function)
// gives the frame its name, file and line.
int OnPcInfo(void* data, uintptr_t /*pc*/, const char* filename, int lineno, const char* function) {
    PcInfo& info = *static_cast<PcInfo*>(data);
    if (filename != nullptr) info.file = filename;
    if (function != nullptr) info.function = function;
    info.line = lineno < 0 ? 0 : static_cast<std::size_t>(lineno);
    return 0;
}

void OnSymInfo(void* data, uintptr_t /*pc*/, const char* symname, uintptr_t /*symval*/, uintptr_t /*symsize*/) {
    if (symname != nullptr) static_cast<PcInfo*>(data)->function = symname;
}

// No debug information, an unreadable binary: the frame is named as far as the symbols go.
void OnDecodeError(void* /*data*/, const char* /*msg*/, int /*errnum*/) {}

struct AddressesHash {
    std::size_t operator()(const StackTrace::Addresses& a) const noexcept {
        std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(a.count);
        for (int i = 0; i < a.count; ++i) {
            h ^= reinterpret_cast<std::uintptr_t>(a.pcs[static_cast<std::size_t>(i)]);
            h *= 1099511628211ull;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

struct AddressesEqual {
    bool operator()(const StackTrace::Addresses& a, const StackTrace::Addresses& b) const noexcept {
        return a.count == b.count &&
               std::memcmp(a.pcs.data(), b.pcs.data(), static_cast<std::size_t>(a.count) * sizeof(void*)) == 0;
    }
};

// The process's one decoder. libbacktrace keeps what it read of the debug information in its state, so
// one state read once serves every thread; its calls and the cache are serialised by the lock (decoding
// happens once per distinct stack, so the lock is rarely held for long).
class Decoder {
public:
    // Distinct stacks kept; past this the cache starts over, so a pathological caller cannot grow it.
    static constexpr std::size_t kMaxStacks = 4096;

    std::shared_ptr<const std::vector<StackFrame>> Decode(const StackTrace::Addresses& addresses) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = stacks_.find(addresses);
        if (found != stacks_.end()) {
            ++reused_;
            return found->second;
        }
        auto frames = std::make_shared<std::vector<StackFrame>>();
        frames->reserve(static_cast<std::size_t>(addresses.count));
        for (const void* pc : addresses.View()) {
            if (pc != nullptr) frames->push_back(DecodeFrame(pc));
        }
        if (stacks_.size() >= kMaxStacks) stacks_.clear();
        std::shared_ptr<const std::vector<StackFrame>> shared = std::move(frames);
        stacks_.emplace(addresses, shared);
        ++decoded_;
        return shared;
    }

    std::size_t Decoded() {
        std::lock_guard<std::mutex> lock(mutex_);
        return decoded_;
    }

    std::size_t Reused() {
        std::lock_guard<std::mutex> lock(mutex_);
        return reused_;
    }

private:
    StackFrame DecodeFrame(const void* pc) {
        if (state_ == nullptr && !stateTried_) {
            stateTried_ = true;
            // Null: libbacktrace finds the running executable itself.
            state_ = backtrace_create_state(nullptr, 0, OnDecodeError, nullptr);
        }
        PcInfo info;
        if (state_ != nullptr) {
            const auto address = reinterpret_cast<uintptr_t>(pc);
            // The symbol table names the frame when it knows the address, over the debug information.
            if (backtrace_pcinfo(state_, address, OnPcInfo, OnDecodeError, &info) == 0) {
                backtrace_syminfo(state_, address, OnSymInfo, OnDecodeError, &info);
            }
        }
        StackFrame out;
        out.method = info.function.empty() ? std::string() : boost::core::demangle(info.function.c_str());
        out.file = std::move(info.file);
        const std::size_t line = out.file.empty() ? 0 : info.line;
        out.line = line > static_cast<std::size_t>(INT_MAX) ? 0 : static_cast<int>(line);
        if (out.line == 0) {
            out.file.clear();
        }
        return out;
    }

    std::mutex mutex_;
    backtrace_state* state_ = nullptr;
    bool stateTried_ = false;
    std::unordered_map<StackTrace::Addresses, std::shared_ptr<const std::vector<StackFrame>>, AddressesHash,
                       AddressesEqual>
        stacks_;
    std::size_t decoded_ = 0;
    std::size_t reused_ = 0;
};

// Never destroyed: threads may still log while statics are torn down at exit.
Decoder& TheDecoder() {
    static auto* decoder = new Decoder();
    return *decoder;
}

}  // namespace

[[gnu::noinline]] StackTrace::Addresses StackTrace::CaptureAddresses(int skip) noexcept {
    Addresses out;
    // collect leaves itself out; one more leaves out this function, so the stack starts at our caller.
    const std::size_t toSkip = static_cast<std::size_t>(skip > 0 ? skip : 0) + 1;
    const std::size_t count = boost::stacktrace::detail::this_thread_frames::collect(
        reinterpret_cast<boost::stacktrace::detail::native_frame_ptr_t*>(out.pcs.data()), out.pcs.size(), toSkip);
    out.count = static_cast<int>(count > out.pcs.size() ? out.pcs.size() : count);
    asm volatile("" ::: "memory");  // no tail call, so the skipped frames are the ones counted
    return out;
}

std::shared_ptr<const std::vector<StackFrame>> StackTrace::Decode(const Addresses& addresses) {
    try {
        return TheDecoder().Decode(addresses);
    } catch (...) {
        // Out of memory while decoding: a log without a stack beats a log that throws.
        return nullptr;
    }
}

[[gnu::noinline]] std::vector<StackFrame> StackTrace::Capture(int skip) {
    const Addresses addresses = CaptureAddresses((skip > 0 ? skip : 0) + 1);
    try {
        const std::shared_ptr<const std::vector<StackFrame>> frames = Decode(addresses);
        return frames ? *frames : std::vector<StackFrame>();
    } catch (...) {
        return {};
    }
}

std::string StackTrace::Format(std::span<const StackFrame> frames) {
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

std::size_t StackTrace::DecodedStacks() {
    return TheDecoder().Decoded();
}

std::size_t StackTrace::ReusedStacks() {
    return TheDecoder().Reused();
}

}  // namespace engine
