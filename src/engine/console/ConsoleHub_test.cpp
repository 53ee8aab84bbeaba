/*
 * Checks the hub through its public calls: a test registers recording receivers or captures
 * standard error, logs, then compares what arrived. Each fixture test gets its own hub, built on
 * the test's thread, so that thread counts as the main one until a test says otherwise. Worker
 * threads are joined before their results are read. Tests that touch the process-wide slot save
 * the installed hub and put it back. The last tests cover ConsoleCapture and the stack trace
 * functions the hub relies on.
 */
#include "engine/console/ConsoleHub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/ConsoleCapture.h"
#include "engine/console/StackTrace.h"
#include "engine/runtime/Errors.h"

namespace engine {
using test::ConsoleCapture;
namespace ConsoleHub_test {

// One call to a receiver. The strings are copied because the receiver gets references to a message
// that does not outlive the delivery, and the thread id shows where the receiver ran.
struct Heard {
    std::string text;
    std::string stack;
    LogKind kind;
    std::thread::id thread;
};

// Records into a vector the test reads after the logging thread has been joined.
ConsoleHub::Receiver RecordInto(std::vector<Heard>& out) {
    // The vector is captured by reference and has no lock, so it must outlive the last log the
    // receiver hears, and two threads must not log into it at once.
    return [&out](const std::string& text, const std::string& stack, LogKind kind) {
        out.push_back(Heard{text, stack, kind, std::this_thread::get_id()});
    };
}

// Reduces the records to their texts, so that a single comparison checks content, order and count.
std::vector<std::string> Texts(const std::vector<Heard>& heard) {
    std::vector<std::string> texts;
    for (const Heard& h : heard) {
        texts.push_back(h.text);
    }
    return texts;
}

class ConsoleHubTest : public ::testing::Test {
protected:
    // Turns off the echo so that deliberate errors do not fill the test output. Receivers are
    // unaffected, and a test that checks the echo turns it back on.
    void SetUp() override { hub.SetStderrEcho(false); }
    ConsoleHub hub;
};

// The echo prints these names as tags, as in "[Warning] slow", so changing one changes the output.
TEST(LogKindTest, NamesEachKind) {
    EXPECT_STREQ(ToString(LogKind::Error), "Error");
    EXPECT_STREQ(ToString(LogKind::Assert), "Assert");
    EXPECT_STREQ(ToString(LogKind::Warning), "Warning");
    EXPECT_STREQ(ToString(LogKind::Log), "Log");
    EXPECT_STREQ(ToString(LogKind::Exception), "Exception");
}

// Runs one table through the public entry points, with both the plain Log and the overload that
// takes a kind. The overload appears twice, because the kind passed in, not the method used,
// decides whether a stack is captured.
TEST_F(ConsoleHubTest, EachEntryPointLogsItsKindAndOnlyLogHasNoStack) {
    struct Case {
        const char* name;
        std::function<void(ConsoleHub&)> log;
        std::string text;
        LogKind kind;
    };
    const std::vector<Case> cases = {
        {"Log", [](ConsoleHub& h) { h.Log("plain"); }, "plain", LogKind::Log},
        {"Log(kind)", [](ConsoleHub& h) { h.Log(LogKind::Log, "plain2"); }, "plain2", LogKind::Log},
        {"Warning", [](ConsoleHub& h) { h.Warning("careful"); }, "careful", LogKind::Warning},
        {"Error", [](ConsoleHub& h) { h.Error("broken"); }, "broken", LogKind::Error},
        {"Log(kind) error", [](ConsoleHub& h) { h.Log(LogKind::Error, "broken2"); }, "broken2", LogKind::Error},
        {"Exception(what)", [](ConsoleHub& h) { h.Exception(std::string("thrown")); }, "thrown",
         LogKind::Exception},
        {"Assert(false)", [](ConsoleHub& h) { h.Assert(false, "must hold"); }, "must hold", LogKind::Assert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the expected single entry is that case's own message.
        ConsoleCapture capture(hub);
        c.log(hub);
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].text, c.text);
        EXPECT_EQ(entries[0].kind, c.kind);
        if (c.kind == LogKind::Log) {
            EXPECT_EQ(entries[0].stack, "");
        } else {
            EXPECT_NE(entries[0].stack, "");
        }
    }
}

// A condition that holds must return before Emit, so not even an empty message may arrive.
TEST_F(ConsoleHubTest, AssertThatHoldsLogsNothing) {
    ConsoleCapture capture(hub);
    hub.Assert(true, "fine");
    EXPECT_EQ(capture.Size(), 0u);
}

TEST_F(ConsoleHubTest, StackStartsAtTheCallerNotInsideTheHub) {
    ConsoleCapture capture(hub);
    hub.Error("where");
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    const std::string& stack = entries[0].stack;
    // The test macro puts the test's name into the class it generates, so the name shows up in the
    // frame of the test body. That frame must come first, which proves that the hub's own frames
    // above it were cut.
    const std::string firstLine = stack.substr(0, stack.find('\n'));
    EXPECT_NE(firstLine.find("StackStartsAtTheCallerNotInsideTheHub"), std::string::npos) << stack;
    // Searches the whole text and not just the first line, so a hub frame left further down would
    // fail as well.
    EXPECT_EQ(stack.find("engine::ConsoleHub::"), std::string::npos) << stack;
}

// Covers the ways an exception pointer can yield its text: a standard exception, an engine error,
// a thrown int that has no what(), and a null pointer. The last two must both give "unknown
// exception" and still log one message.
TEST_F(ConsoleHubTest, ExceptionPointerTakesTheWhatText) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"std::exception", std::make_exception_ptr(std::runtime_error("disk on fire")), "disk on fire"},
        {"engine error", std::make_exception_ptr(InvalidOperationError("bad state")), "bad state"},
        {"not an exception class", std::make_exception_ptr(42), "unknown exception"},
        {"null", std::exception_ptr(), "unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleCapture capture(hub);
        hub.Exception(c.error);
        ASSERT_EQ(capture.Size(), 1u);
        EXPECT_EQ(capture.Entries()[0].text, c.text);
        EXPECT_EQ(capture.Entries()[0].kind, LogKind::Exception);
    }
}

// On the main thread neither kind of receiver waits: all three messages are there without a call
// to DeliverQueued.
TEST_F(ConsoleHubTest, BothReceiverKindsHearMainThreadLogsAtOnceInOrder) {
    std::vector<Heard> threaded;
    std::vector<Heard> main;
    hub.OnMessageThreaded(RecordInto(threaded));
    hub.OnMessage(RecordInto(main));
    hub.Log("one");
    hub.Warning("two");
    hub.Error("three");
    const std::vector<std::string> expected = {"one", "two", "three"};
    EXPECT_EQ(Texts(threaded), expected);
    EXPECT_EQ(Texts(main), expected);
    ASSERT_EQ(main.size(), 3u);
    EXPECT_EQ(main[1].kind, LogKind::Warning);
    EXPECT_EQ(main[2].kind, LogKind::Error);
}

TEST_F(ConsoleHubTest, LogsMadeInsideAReceiverAreDropped) {
    int calls = 0;
    // Without the depth check this receiver would call itself without end. The count of 2 shows
    // one call for each outer message.
    hub.OnMessageThreaded([&](const std::string&, const std::string&, LogKind) {
        ++calls;
        hub.Error("from inside a receiver");
    });
    hub.OnMessage([&](const std::string&, const std::string&, LogKind) { hub.Log("from a main receiver"); });
    // Registered after the two logging receivers, so it would hear their messages if the hub let
    // them through; it must hold just the two outer ones.
    ConsoleCapture capture(hub);
    hub.Log("outer");
    hub.Log("outer again");
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(capture.Size(), 2u);
    EXPECT_FALSE(capture.Contains("inside"));
    EXPECT_FALSE(capture.Contains("main receiver"));
}

// Places recorders before and after the throwing receivers, so the later one shows that the loop
// went on. The throwers cover both catch branches, a std::exception and a plain int, and the
// main-thread pass as well as the threaded one.
TEST_F(ConsoleHubTest, AThrowingReceiverDoesNotStopTheOthers) {
    std::vector<Heard> before;
    std::vector<Heard> after;
    hub.OnMessageThreaded(RecordInto(before));
    hub.OnMessageThreaded([](const std::string&, const std::string&, LogKind) { throw std::runtime_error("nope"); });
    hub.OnMessageThreaded([](const std::string&, const std::string&, LogKind) { throw 7; });
    hub.OnMessage([](const std::string&, const std::string&, LogKind) { throw std::logic_error("main nope"); });
    hub.OnMessageThreaded(RecordInto(after));
    // The echo is off in this fixture, yet reports of throwing receivers still reach standard
    // error, because they do not pass through Echo.
    testing::internal::CaptureStderr();
    hub.Log("a");
    hub.Log("b");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Texts(before), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Texts(after), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(err.find("nope"), std::string::npos) << err;
    EXPECT_NE(err.find("main nope"), std::string::npos) << err;
}

TEST_F(ConsoleHubTest, ReceiversMayAddAndRemoveReceiversWhileCalled) {
    std::vector<Heard> added;
    std::vector<Heard> victim;
    int selfRemovingCalls = 0;
    int selfId = 0;
    int victimId = 0;
    bool addedOnce = false;
    // Both ids are captured by reference since they are assigned only after this lambda has been
    // registered. The calls back into the hub work because no lock is held while receivers run;
    // with mutex_ held they would deadlock.
    selfId = hub.OnMessageThreaded([&](const std::string&, const std::string&, LogKind) {
        ++selfRemovingCalls;
        hub.RemoveReceiver(selfId);
        hub.RemoveReceiver(victimId);
        if (!addedOnce) {
            addedOnce = true;
            hub.OnMessageThreaded(RecordInto(added));
        }
    });
    victimId = hub.OnMessageThreaded(RecordInto(victim));
    // The snapshot for "first" holds this receiver and the victim. The victim is still in it when
    // its turn comes, but its cleared alive flag skips it. For "second" the list holds just the
    // added recorder.
    hub.Log("first");
    hub.Log("second");
    EXPECT_EQ(selfRemovingCalls, 1);
    // Removed before its turn on the first message, so it never hears anything.
    EXPECT_TRUE(victim.empty());
    // Added during the first message: hears from the next one on.
    EXPECT_EQ(Texts(added), (std::vector<std::string>{"second"}));
}

TEST_F(ConsoleHubTest, RemovedAndClearedReceiversHearNothing) {
    std::vector<Heard> kept;
    std::vector<Heard> removed;
    hub.OnMessage(RecordInto(kept));
    const int id = hub.OnMessageThreaded(RecordInto(removed));
    hub.Log("both");
    hub.RemoveReceiver(id);
    // Removing the same id again, and then one that was not issued, must change nothing; the
    // main-thread receiver goes on hearing messages.
    hub.RemoveReceiver(id);
    hub.RemoveReceiver(12345);
    hub.Log("kept only");
    EXPECT_EQ(Texts(removed), (std::vector<std::string>{"both"}));
    EXPECT_EQ(Texts(kept), (std::vector<std::string>{"both", "kept only"}));
    hub.ClearReceivers();
    hub.Log("nobody");
    EXPECT_EQ(kept.size(), 2u);
}

// An empty function gets 0 from both methods, and a real receiver added afterwards gets an id
// above 0, so callers can tell the two apart.
TEST_F(ConsoleHubTest, AnEmptyReceiverIsNotAdded) {
    EXPECT_EQ(hub.OnMessage(ConsoleHub::Receiver()), 0);
    EXPECT_EQ(hub.OnMessageThreaded(ConsoleHub::Receiver()), 0);
    hub.Error("nobody listens");  // must not call an empty function
    const int id = hub.OnMessage([](const std::string&, const std::string&, LogKind) {});
    EXPECT_GT(id, 0);
}

// Follows two worker messages down both paths. Threaded receivers hear them at once on the worker,
// while main-thread receivers hear nothing until the main thread calls DeliverQueued.
TEST_F(ConsoleHubTest, OtherThreadLogsReachMainReceiversOnlyAtDeliverQueued) {
    std::vector<Heard> threaded;
    std::vector<Heard> main;
    hub.OnMessageThreaded(RecordInto(threaded));
    hub.OnMessage(RecordInto(main));
    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        EXPECT_FALSE(hub.IsMainThread());
        hub.Log("from worker");
        hub.Error("worker failed");
        hub.DeliverQueued();  // not the main thread: delivers nothing
    });
    // The join makes the worker's writes to the vectors visible here, so they can be read without
    // a lock.
    thread.join();
    EXPECT_TRUE(hub.IsMainThread());
    ASSERT_EQ(Texts(threaded), (std::vector<std::string>{"from worker", "worker failed"}));
    EXPECT_EQ(threaded[0].thread, worker);
    EXPECT_TRUE(main.empty());

    hub.DeliverQueued();
    ASSERT_EQ(Texts(main), (std::vector<std::string>{"from worker", "worker failed"}));
    // The receiver ran on the thread that delivered, not on the one that logged.
    EXPECT_EQ(main[0].thread, std::this_thread::get_id());
    EXPECT_EQ(main[1].kind, LogKind::Error);
    // The stack was captured on the worker when it logged and waited in the queue with the
    // message.
    EXPECT_NE(main[1].stack, "");

    // The first delivery took the queue away, so a second one must not repeat anything.
    hub.DeliverQueued();
    EXPECT_EQ(main.size(), 2u);
}

TEST_F(ConsoleHubTest, SetMainThreadMovesWhereMainReceiversRun) {
    std::vector<Heard> main;
    hub.OnMessage(RecordInto(main));
    std::thread other([] {});
    // The id is read before the join, because a joined std::thread reports the id of no thread.
    const std::thread::id otherId = other.get_id();
    other.join();
    // Naming another thread as main is enough to make the test's own thread a foreign one, so both
    // sides can be checked without a running worker.
    hub.SetMainThread(otherId);
    EXPECT_FALSE(hub.IsMainThread());
    // Queued, as the caller is no longer the main thread. The DeliverQueued after it returns early
    // and leaves the queue intact, so the message is still there once the main thread is set back.
    hub.Log("queued now");
    hub.DeliverQueued();
    EXPECT_TRUE(main.empty());
    hub.SetMainThread(std::this_thread::get_id());
    hub.DeliverQueued();
    EXPECT_EQ(Texts(main), (std::vector<std::string>{"queued now"}));
}

// Logs 4096 + 10 = 4106 messages, "0" to "4105", with nobody delivering. The ten oldest, "0" to
// "9", are pushed out. Main-thread receivers then get 4097 messages: the notice that names 10,
// then "10" up to "4105".
TEST_F(ConsoleHubTest, QueueKeepsTheNewestAndSaysHowManyWereDropped) {
    std::vector<Heard> main;
    hub.OnMessage(RecordInto(main));
    const std::size_t extra = 10;
    std::thread thread([&] {
        for (std::size_t i = 0; i < ConsoleHub::kMaxQueued + extra; ++i) {
            hub.Log(std::to_string(i));
        }
    });
    thread.join();
    hub.DeliverQueued();
    ASSERT_EQ(main.size(), ConsoleHub::kMaxQueued + 1);
    EXPECT_EQ(main[0].kind, LogKind::Warning);
    EXPECT_NE(main[0].text.find(std::to_string(extra)), std::string::npos) << main[0].text;
    EXPECT_EQ(main[1].text, std::to_string(extra));
    EXPECT_EQ(main.back().text, std::to_string(ConsoleHub::kMaxQueued + extra - 1));
}

TEST_F(ConsoleHubTest, QueuedMessagesGoWhenMainReceiversDo) {
    std::vector<Heard> main;
    const int id = hub.OnMessage(RecordInto(main));
    std::thread([&] { hub.Log("lost"); }).join();
    // This was the only main-thread receiver, so its removal also empties the queue. The recorder
    // added next must not hear "lost", although it writes to the same vector.
    hub.RemoveReceiver(id);
    hub.OnMessage(RecordInto(main));
    hub.DeliverQueued();
    EXPECT_TRUE(main.empty());

    std::thread([&] { hub.Log("cleared"); }).join();
    // The same rule by the other route: ClearReceivers discards "cleared" before a new receiver
    // arrives.
    hub.ClearReceivers();
    hub.OnMessage(RecordInto(main));
    hub.DeliverQueued();
    EXPECT_TRUE(main.empty());
}

// Takes the echo through its settings in turn: everything shown, a minimum of Warning, a minimum
// of Assert, then off. Each step captures standard error separately, so its output can be compared
// alone.
TEST_F(ConsoleHubTest, EchoWritesOneLinePerMessageAndHonoursTheLevel) {
    std::vector<Heard> heard;
    hub.OnMessageThreaded(RecordInto(heard));
    hub.SetStderrEcho(true);

    testing::internal::CaptureStderr();
    hub.Log("hello there");
    hub.Warning("mind the gap");
    std::string err = testing::internal::GetCapturedStderr();
    // A warning carries a stack for receivers but the echo keeps it to one line.
    EXPECT_EQ(err, "[Log] hello there\n[Warning] mind the gap\n");

    testing::internal::CaptureStderr();
    hub.Error("it broke");
    err = testing::internal::GetCapturedStderr();
    // The four spaces after the newline are the indent of the first stack line; an Error, unlike a
    // Warning, has its stack echoed.
    ASSERT_EQ(err.rfind("[Error] it broke\n    ", 0), 0u) << err;
    EXPECT_NE(err.find("EchoWritesOneLinePerMessageAndHonoursTheLevel"), std::string::npos) << err;

    hub.SetMinimumLevel(LogKind::Warning);
    testing::internal::CaptureStderr();
    hub.Log("too quiet");
    hub.Warning("loud enough");
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[Warning] loud enough\n");

    // Assert, Error and Exception share the top level, so this minimum lets the exception through
    // and holds the warning back.
    hub.SetMinimumLevel(LogKind::Assert);
    testing::internal::CaptureStderr();
    hub.Warning("too quiet");
    hub.Exception(std::string("loud"));
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("[Exception] loud\n", 0), 0u) << err;
    EXPECT_EQ(err.find("too quiet"), std::string::npos) << err;

    hub.SetStderrEcho(false);
    testing::internal::CaptureStderr();
    hub.Error("silent");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // Receivers heard everything regardless of the echo settings.
    EXPECT_EQ(heard.size(), 8u);
}

// The slot is shared by the whole process, so the hub found at the start is put back at the end
// for whatever test runs next.
TEST(ConsoleHubCurrentTest, SlotHoldsTheInstalledHub) {
    const std::shared_ptr<ConsoleHub> before = ConsoleHub::Current();
    auto hub = std::make_shared<ConsoleHub>();
    ConsoleHub::SetCurrent(hub);
    EXPECT_EQ(ConsoleHub::Current(), hub);
    std::shared_ptr<ConsoleHub> seenByThread;
    // A new thread must see the same hub, since the slot is process-wide and not kept per thread.
    std::thread([&] { seenByThread = ConsoleHub::Current(); }).join();
    EXPECT_EQ(seenByThread, hub);
    ConsoleHub::SetCurrent(nullptr);
    EXPECT_EQ(ConsoleHub::Current(), nullptr);
    ConsoleHub::SetCurrent(before);
}

// Pins down what other tests expect of the capture helper: Count goes by kind, and Contains looks
// for part of a text, with or without a kind. "slow" occurs in two warnings but in no error, so
// the search limited to Error must fail.
TEST(ConsoleCaptureTest, RecordsCountsAndSearches) {
    ConsoleHub hub;
    hub.SetStderrEcho(false);
    ConsoleCapture capture(hub);
    hub.Log("loading level 3");
    hub.Warning("slow frame");
    hub.Warning("slow load");
    hub.Error("level 3 missing");
    EXPECT_EQ(capture.Size(), 4u);
    EXPECT_EQ(capture.Count(LogKind::Warning), 2);
    EXPECT_EQ(capture.Count(LogKind::Exception), 0);
    EXPECT_TRUE(capture.Contains("level 3"));
    EXPECT_TRUE(capture.Contains("level 3", LogKind::Error));
    EXPECT_FALSE(capture.Contains("slow", LogKind::Error));
    EXPECT_FALSE(capture.Contains("level 4"));
    capture.Clear();
    EXPECT_EQ(capture.Size(), 0u);
    // Clear drops what was recorded but does not stop the recording.
    hub.Log("after clear");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "after clear");
}

TEST(ConsoleCaptureTest, DefaultUsesAndHoldsTheCurrentHub) {
    const std::shared_ptr<ConsoleHub> before = ConsoleHub::Current();
    ConsoleHub::SetCurrent(nullptr);
    // Without a current hub there is nothing to record from, so the default constructor must throw
    // rather than capture nothing.
    EXPECT_THROW(ConsoleCapture(), InvalidOperationError);

    auto hub = std::make_shared<ConsoleHub>();
    hub->SetStderrEcho(false);
    // Watches the hub's lifetime without extending it.
    std::weak_ptr<ConsoleHub> weak = hub;
    ConsoleHub::SetCurrent(hub);
    {
        ConsoleCapture capture;
        hub->Log("heard");
        ConsoleHub::SetCurrent(nullptr);
        // With the slot emptied and this pointer reset, only the capture can be keeping the hub
        // alive, so logging through the weak pointer still works.
        hub.reset();
        ASSERT_FALSE(weak.expired());
        weak.lock()->Log("still heard");
        EXPECT_EQ(capture.Size(), 2u);
    }
    // The capture ended with the block above, and the hub must go with it.
    EXPECT_TRUE(weak.expired());
    ConsoleHub::SetCurrent(before);
}

// Kept out of line so each shows up as its own frame.
[[gnu::noinline]] std::vector<StackFrame> CaptureHere(int skip) {
    std::vector<StackFrame> frames = StackTrace::Capture(skip);
    asm volatile("" ::: "memory");  // no tail call, so this frame stays on the stack
    return frames;
}

// A second known caller above CaptureHere, so the tests can predict the first two frames and see
// which one a skip removes.
[[gnu::noinline]] std::vector<StackFrame> CaptureFromOuter(int skip) {
    std::vector<StackFrame> frames = CaptureHere(skip);
    asm volatile("" ::: "memory");
    return frames;
}

// With skip 0 the trace starts at CaptureHere, the function that called Capture. With skip 1 it
// starts one frame further out, at CaptureFromOuter, and so must be exactly one frame shorter.
TEST(StackTraceTest, CaptureStartsAtItsCallerAndSkipsMore) {
    const std::vector<StackFrame> direct = CaptureFromOuter(0);
    ASSERT_GE(direct.size(), 2u);
    EXPECT_NE(direct[0].method.find("CaptureHere"), std::string::npos) << StackTrace::Format(direct);
    EXPECT_NE(direct[1].method.find("CaptureFromOuter"), std::string::npos) << StackTrace::Format(direct);
    // File and line are checked only when the frame has them, so the test also passes where no
    // source positions can be found.
    if (!direct[0].file.empty()) {
        EXPECT_NE(direct[0].file.find("ConsoleHub_test.cpp"), std::string::npos);
        EXPECT_GT(direct[0].line, 0);
    }

    const std::vector<StackFrame> skipped = CaptureFromOuter(1);
    ASSERT_FALSE(skipped.empty());
    EXPECT_NE(skipped[0].method.find("CaptureFromOuter"), std::string::npos) << StackTrace::Format(skipped);
    EXPECT_EQ(skipped.size() + 1, direct.size());

    for (const StackFrame& frame : direct) {
        if (frame.file.empty()) {
            // A frame without a file must not carry a line number.
            EXPECT_EQ(frame.line, 0) << frame.method;
        }
    }
}

// Shows the three forms of a line: method with file and line, method alone when the file is empty,
// and "<unknown>" when there is no method either. Each line ends with a newline, the last
// included, and an empty list gives an empty string.
TEST(StackTraceTest, FormatWritesOneLinePerFrame) {
    const std::vector<StackFrame> frames = {
        {"game::Battle::Start()", "src/battle/Battle.cpp", 42},
        {"libc_start", "", 0},
        {"", "", 0},
    };
    EXPECT_EQ(StackTrace::Format(frames), "game::Battle::Start() at src/battle/Battle.cpp:42\nlibc_start\n<unknown>\n");
    EXPECT_EQ(StackTrace::Format({}), "");
}

}  // namespace ConsoleHub_test
}  // namespace engine
