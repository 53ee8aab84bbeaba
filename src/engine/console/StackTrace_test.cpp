#include "engine/console/StackTrace.h"

#include <gtest/gtest.h>

#include <boost/stacktrace.hpp>

#include <dlfcn.h>

#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/console/ConsoleHub.h"

namespace engine {
namespace StackTrace_test {

// What boost's own decoder says of one address, frame by frame with nothing kept between calls: the
// text every log showed before stacks were decoded once.
std::vector<StackFrame> DecodeUncached(const StackTrace::Addresses& addresses) {
    std::vector<StackFrame> frames;
    for (const void* pc : addresses.View()) {
        const boost::stacktrace::frame frame(pc);
        if (frame.empty()) continue;
        StackFrame out;
        out.method = frame.name();
        out.file = frame.source_file();
        const std::size_t line = out.file.empty() ? 0 : frame.source_line();
        out.line = line > static_cast<std::size_t>(INT_MAX) ? 0 : static_cast<int>(line);
        if (out.line == 0) out.file.clear();
        frames.push_back(std::move(out));
    }
    return frames;
}

// Whether a return address lies in this test program (not in a system library).
bool InThisProgram(const void* pc) {
    Dl_info here{};
    Dl_info there{};
    static const int anchor = 0;
    return dladdr(&anchor, &here) != 0 && dladdr(pc, &there) != 0 && here.dli_fbase == there.dli_fbase;
}

// libbacktrace puts the unit's folder before a file name that is already absolute ("/build//src/a.cpp"
// for "/src/a.cpp"); the decoder gives the name as the debug information has it.
bool SameFile(const std::string& decoded, const std::string& uncached) {
    if (decoded == uncached) return true;
    return !decoded.empty() && decoded.front() == '/' && uncached.size() > decoded.size() &&
           uncached.compare(uncached.size() - decoded.size() - 1, std::string::npos, "/" + decoded) == 0;
}

// The program's own frames read as the uncached decode reads them. A system library's frames are named
// from its symbol tables without reading its separately installed debug information, so only their
// number is compared.
void ExpectSameAsUncached(const StackTrace::Addresses& addresses, const std::vector<StackFrame>& decoded) {
    const std::vector<StackFrame> uncached = DecodeUncached(addresses);
    ASSERT_EQ(decoded.size(), uncached.size()) << StackTrace::Format(decoded) << "--\n" << StackTrace::Format(uncached);
    std::size_t frame = 0;
    for (const void* pc : addresses.View()) {
        if (pc == nullptr) continue;
        if (InThisProgram(pc)) {
            const StackFrame& mine = decoded[frame];
            const StackFrame& theirs = uncached[frame];
            EXPECT_TRUE(mine.method == theirs.method && SameFile(mine.file, theirs.file) && mine.line == theirs.line)
                << "frame " << frame << "\n" << StackTrace::Format(decoded) << "--\n" << StackTrace::Format(uncached);
        }
        ++frame;
    }
}

// Out of line so each is its own frame; the two leaves are two distinct stacks.
[[gnu::noinline]] StackTrace::Addresses LeafA() {
    StackTrace::Addresses a = StackTrace::CaptureAddresses();
    asm volatile("" ::: "memory");
    return a;
}

[[gnu::noinline]] StackTrace::Addresses LeafB() {
    StackTrace::Addresses a = StackTrace::CaptureAddresses();
    asm volatile("" ::: "memory");
    return a;
}

[[gnu::noinline]] StackTrace::Addresses Through(StackTrace::Addresses (*leaf)()) {
    StackTrace::Addresses a = leaf();
    asm volatile("" ::: "memory");
    return a;
}

[[gnu::noinline]] void WarnFromHere(ConsoleHub& hub) {
    hub.Warning("same place");
    asm volatile("" ::: "memory");
}

// The same warning `times` times from one call instruction. The count comes at run time and nothing in
// the loop depends on the pass, so an optimiser has no reason to peel or unroll the loop into several
// call sites (whose return addresses, and so stacks, would differ).
[[gnu::noinline]] void WarnRepeatedly(ConsoleHub& hub, int times) {
    for (int i = 0; i < times; ++i) WarnFromHere(hub);
    asm volatile("" ::: "memory");
}

TEST(StackTraceCacheTest, DecodedFramesMatchAnUncachedDecodeOfTheSameAddresses) {
    for (auto* leaf : {&LeafA, &LeafB}) {
        const StackTrace::Addresses addresses = Through(leaf);
        ASSERT_GE(addresses.count, 2);
        const auto cached = StackTrace::Decode(addresses);
        ASSERT_NE(cached, nullptr);
        ExpectSameAsUncached(addresses, *cached);
        EXPECT_NE((*cached)[0].method.find("Leaf"), std::string::npos) << StackTrace::Format(*cached);
        EXPECT_NE((*cached)[1].method.find("Through"), std::string::npos) << StackTrace::Format(*cached);
    }
}

// The stack is taken inside a call inlined into its caller: the frame is the caller's, at the line of
// the inlined call, as a reader of the caller's source expects.
volatile int g_afterCapture = 0;

[[gnu::always_inline]] inline StackTrace::Addresses TakeInlined() {
    StackTrace::Addresses a = StackTrace::CaptureAddresses();
    // Code of the inlined call after the capture, so the return address still lies inside it.
    g_afterCapture = g_afterCapture + 1;
    return a;
}

int g_inlinedCallLine = 0;

[[gnu::noinline]] StackTrace::Addresses CallerOfInlined() {
    g_inlinedCallLine = __LINE__ + 1;
    StackTrace::Addresses a = TakeInlined();
    asm volatile("" ::: "memory");
    return a;
}

TEST(StackTraceCacheTest, AFrameWithInlinedCallsIsNamedAndPlacedAsItsFunction) {
    const StackTrace::Addresses addresses = CallerOfInlined();
    const auto decoded = StackTrace::Decode(addresses);
    ASSERT_NE(decoded, nullptr);
    ASSERT_FALSE(decoded->empty());
    const StackFrame& top = decoded->front();
    EXPECT_EQ(top.method.rfind("engine::StackTrace_test::CallerOfInlined", 0), 0u) << StackTrace::Format(*decoded);
    EXPECT_EQ(top.line, g_inlinedCallLine) << StackTrace::Format(*decoded);
    EXPECT_NE(top.file.find("StackTrace_test.cpp"), std::string::npos) << top.file;
    ExpectSameAsUncached(addresses, *decoded);
}

TEST(StackTraceCacheTest, OneStackIsDecodedOnceAndDistinctStacksEachOnce) {
    // Taken from one call site each time, so the return addresses are the same.
    std::vector<StackTrace::Addresses> same;
    for (int i = 0; i < 3; ++i) same.push_back(Through(&LeafA));
    const StackTrace::Addresses other = Through(&LeafB);
    ASSERT_EQ(same[0].View().size(), same[2].View().size());

    const auto first = StackTrace::Decode(same[0]);
    const std::size_t decoded = StackTrace::DecodedStacks();
    const std::size_t reused = StackTrace::ReusedStacks();
    for (std::size_t i = 1; i < same.size(); ++i) {
        EXPECT_EQ(StackTrace::Decode(same[i]).get(), first.get()) << "the same addresses are served from the first decode";
    }
    EXPECT_EQ(StackTrace::DecodedStacks(), decoded);
    EXPECT_EQ(StackTrace::ReusedStacks(), reused + 2);

    const auto second = StackTrace::Decode(other);
    EXPECT_NE(second.get(), first.get());
    EXPECT_NE(StackTrace::Format(*second), StackTrace::Format(*first));
    EXPECT_EQ(StackTrace::DecodedStacks(), decoded + 1);
}

TEST(StackTraceCacheTest, CaptureGivesTheCachedFramesFromItsCaller) {
    const StackTrace::Addresses addresses = Through(&LeafA);
    const std::vector<StackFrame> viaCapture = [] {
        std::vector<StackFrame> frames = StackTrace::Capture();
        asm volatile("" ::: "memory");
        return frames;
    }();
    ASSERT_FALSE(viaCapture.empty());
    EXPECT_EQ(viaCapture[0].method.find("engine::StackTrace::"), std::string::npos) << StackTrace::Format(viaCapture);
    EXPECT_FALSE(StackTrace::Decode(addresses)->empty());
}

TEST(StackTraceCacheTest, RepeatedWarningKeepsItsStackTextAndCostsADecodeOnce) {
    auto hub = std::make_shared<ConsoleHub>();
    hub->SetStderrEcho(false);
    std::vector<std::string> stacks;
    // The decoder's counts as each warning arrives: the first warning decodes its stack, the rest reuse it.
    std::vector<std::size_t> decodedAt;
    std::vector<std::size_t> reusedAt;
    hub->OnMessageThreaded([&](const std::string&, const std::string& stack, LogKind) {
        stacks.push_back(stack);
        decodedAt.push_back(StackTrace::DecodedStacks());
        reusedAt.push_back(StackTrace::ReusedStacks());
    });
    const std::size_t decodedBefore = StackTrace::DecodedStacks();
    WarnRepeatedly(*hub, 6);
    ASSERT_EQ(stacks.size(), 6u);
    EXPECT_LE(decodedAt[0], decodedBefore + 1) << "the first warning decodes its stack once (none if a repeat of the test has it)";
    for (std::size_t i = 1; i < stacks.size(); ++i) {
        EXPECT_EQ(stacks[i], stacks[0]) << "warning " << i;
        EXPECT_EQ(decodedAt[i], decodedAt[0]) << "warning " << i << " decoded its stack again";
        EXPECT_EQ(reusedAt[i], reusedAt[i - 1] + 1) << "warning " << i << " was not served from the first decode";
    }
    EXPECT_EQ(StackTrace::DecodedStacks(), decodedAt[0]);
    EXPECT_EQ(stacks[0].rfind("engine::StackTrace_test::WarnFromHere", 0), 0u) << stacks[0];
    EXPECT_NE(stacks[0].find("\nengine::StackTrace_test::WarnRepeatedly"), std::string::npos) << stacks[0];
}

TEST(StackTraceCacheTest, StacksTakenOnOtherThreadsDecodeAsAnUncachedDecodeDoes) {
    std::vector<StackTrace::Addresses> taken(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        threads.emplace_back([&taken, i] {
            taken[i] = Through(i % 2 == 0 ? &LeafA : &LeafB);
            StackTrace::Decode(taken[i]);
        });
    }
    for (std::thread& t : threads) t.join();
    for (const StackTrace::Addresses& addresses : taken) {
        const auto cached = StackTrace::Decode(addresses);
        ASSERT_NE(cached, nullptr);
        ExpectSameAsUncached(addresses, *cached);
    }
}

}  // namespace StackTrace_test
}  // namespace engine
