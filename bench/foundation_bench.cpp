// The UI event bus against a plain map of std::function lists called directly, and the logger's switched-off
// path and join against fmt::format and std::ostringstream.
//
// Before timing, each pair of contenders is run once and must agree (handler call counts, joined text);
// a disagreement stops the program.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/Runtime.h"
#include "engine/console/ConsoleHub.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"

namespace {

constexpr std::int32_t kIntKey = 200040;
constexpr UIEventDefine kEnumKey = UIEventDefine::UICurrency_Refresh;

[[noreturn]] void Invalid(const char* what) {
    std::fprintf(stderr, "validity check failed: %s\n", what);
    std::abort();
}

// A screen whose handlers count their calls.
struct Screen {
    std::uint64_t calls = 0;
    std::int64_t sum = 0;
    void OnEvent() { ++calls; }
    void OnTwo(std::int32_t a, std::int32_t b) {
        ++calls;
        sum += a + b;
    }
};

struct BusFixture {
    // The vector gets its final size here and is not resized later. The handlers keep pointers and
    // references to its elements, which a reallocation would invalidate; copying a fixture would
    // leave them aimed at the original's screens.
    explicit BusFixture(int handlers) : screens(static_cast<std::size_t>(handlers)) {}

    // The two flags must be the same as in the later BroadcastBus call: enumKey picks the key and
    // twoArgs the handler signature.
    void RegisterBus(bool enumKey, bool twoArgs) {
        for (Screen& s : screens) {
            Delegate d = twoArgs ? Delegate(Callback<std::int32_t, std::int32_t>(&s, &Screen::OnTwo))
                                 : Delegate(Callback<>(&s, &Screen::OnEvent));
            if (enumKey) {
                bus.RegisterEventHandle(kEnumKey, d);
            } else {
                bus.RegisterEventHandle(kIntKey, d);
            }
        }
    }
    void RegisterStd(bool twoArgs) {
        for (Screen& s : screens) {
            if (twoArgs) {
                // Captures the vector element itself, not the loop variable's scope, because s is
                // a reference; the handler stays valid as long as screens does.
                stdTwo[kIntKey].emplace_back([&s](std::int32_t a, std::int32_t b) { s.OnTwo(a, b); });
            } else {
                stdNone[kIntKey].emplace_back([&s] { s.OnEvent(); });
            }
        }
    }
    std::uint64_t Calls() const {
        std::uint64_t n = 0;
        for (const Screen& s : screens) n += s.calls;
        return n;
    }
    void ResetCalls() {
        for (Screen& s : screens) s.calls = 0;
    }

    void BroadcastBus(bool enumKey, bool twoArgs) {
        if (enumKey) {
            if (twoArgs) {
                // The argument types are spelled out to match the signature of OnTwo, which
                // RegisterBus registers for this case.
                bus.Broadcast<std::int32_t, std::int32_t>(kEnumKey, 1, 2);
            } else {
                bus.Broadcast(kEnumKey);
            }
        } else if (twoArgs) {
            bus.Broadcast<std::int32_t, std::int32_t>(kIntKey, 1, 2);
        } else {
            bus.Broadcast(kIntKey);
        }
    }
    void BroadcastStd(bool twoArgs) {
        // The same guard and order as the bus: last registered first.
        if (twoArgs) {
            auto it = stdTwo.find(kIntKey);
            if (it == stdTwo.end()) return;
            // Testing before the decrement keeps the unsigned index from wrapping: a list of 3
            // runs 2, 1, 0, and an empty one does not run at all.
            for (std::size_t i = it->second.size(); i-- > 0;) it->second[i](1, 2);
        } else {
            auto it = stdNone.find(kIntKey);
            if (it == stdNone.end()) return;
            for (std::size_t i = it->second.size(); i-- > 0;) it->second[i]();
        }
    }

    // Declared first and therefore destroyed last, after the bus and the maps whose handlers point
    // into it.
    std::vector<Screen> screens;
    EventManager bus;
    // One map per signature, since a std::function type fixes its argument list; the bus takes
    // both through Delegate.
    std::unordered_map<int, std::vector<std::function<void()>>> stdNone;
    std::unordered_map<int, std::vector<std::function<void(std::int32_t, std::int32_t)>>> stdTwo;
};

// Arguments: handlers, enumeration key (0/1), two arguments (0/1).
void CheckBroadcast(int handlers, bool enumKey, bool twoArgs) {
    // Two separate fixtures, so the bus and the map count on different screens. With 10 handlers
    // each side must report exactly 10 calls; equal but wrong counts would fail too.
    BusFixture a(handlers), b(handlers);
    a.RegisterBus(enumKey, twoArgs);
    b.RegisterStd(twoArgs);
    a.BroadcastBus(enumKey, twoArgs);
    b.BroadcastStd(twoArgs);
    if (a.Calls() != static_cast<std::uint64_t>(handlers) || b.Calls() != a.Calls()) Invalid("broadcast call counts");
}

void BM_EventManagerBroadcast(benchmark::State& state) {
    const int handlers = static_cast<int>(state.range(0));
    const bool enumKey = state.range(1) != 0;
    const bool twoArgs = state.range(2) != 0;
    CheckBroadcast(handlers, enumKey, twoArgs);
    // A new fixture, so the calls made by the check are not in its counters.
    BusFixture f(handlers);
    f.RegisterBus(enumKey, twoArgs);
    for (auto _ : state) f.BroadcastBus(enumKey, twoArgs);
    // Reading the counters after the loop keeps the handlers' increments observable, so they
    // cannot be optimized away.
    benchmark::DoNotOptimize(f.Calls());
    state.SetItemsProcessed(state.iterations() * handlers);
}

void BM_StdMapBroadcast(benchmark::State& state) {
    const int handlers = static_cast<int>(state.range(0));
    // Reads the third argument to keep the same positions as the bus benchmark. The second is
    // registered as 0, because the standard map has just the integer key.
    const bool twoArgs = state.range(2) != 0;
    CheckBroadcast(handlers, false, twoArgs);
    BusFixture f(handlers);
    f.RegisterStd(twoArgs);
    for (auto _ : state) f.BroadcastStd(twoArgs);
    benchmark::DoNotOptimize(f.Calls());
    state.SetItemsProcessed(state.iterations() * handlers);
}

// Three handler counts, two key kinds and two signatures make 12 runs; the map below has no key
// kind to vary and gets 6.
void BroadcastArgs(benchmark::internal::Benchmark* b) {
    for (int handlers : {1, 10, 100}) {
        for (int enumKey : {0, 1}) {
            for (int two : {0, 1}) b->Args({handlers, enumKey, two});
        }
    }
    b->ArgNames({"handlers", "enum", "two"});
}
BENCHMARK(BM_EventManagerBroadcast)->Apply(BroadcastArgs);
BENCHMARK(BM_StdMapBroadcast)->Apply([](benchmark::internal::Benchmark* b) {
    for (int handlers : {1, 10, 100}) {
        for (int two : {0, 1}) b->Args({handlers, 0, two});
    }
    b->ArgNames({"handlers", "enum", "two"});
});

// A screen opening and closing: register 10 handlers, broadcast once, unregister them.
void BM_EventManagerChurn(benchmark::State& state) {
    BusFixture f(10);
    auto round = [&f] {
        for (Screen& s : f.screens) f.bus.RegisterEventHandle(kEnumKey, Callback<>(&s, &Screen::OnEvent));
        f.bus.Broadcast(kEnumKey);
        // The callback is built again from the same screen and method, so the bus has to recognize
        // it by what it refers to and not by identity.
        for (Screen& s : f.screens) f.bus.UnRegisterEventHandle(kEnumKey, Callback<>(&s, &Screen::OnEvent));
    };
    round();
    // Ten calls and no handlers left after one round show that a round undoes its own
    // registration. The timed rounds therefore all start from an empty list.
    if (f.Calls() != 10 || f.bus.HandlerCount(engine::EnumValue(kEnumKey)) != 0) Invalid("bus churn");
    for (auto _ : state) round();
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_EventManagerChurn);

void BM_StdMapChurn(benchmark::State& state) {
    BusFixture f(10);
    // Function objects have no equality, so removal goes by the owner, as a careful hand-written bus would.
    std::unordered_map<int, std::vector<std::pair<Screen*, std::function<void()>>>> map;
    auto round = [&] {
        // The entry is created in the first round and stays. Erasing keeps the vector's capacity,
        // so later rounds reuse its storage.
        auto& list = map[kIntKey];
        for (Screen& s : f.screens) {
            bool present = false;
            // Looks through the whole list before adding, so a screen is held once. For 10 screens
            // that is 0 + 1 + ... + 9 = 45 comparisons per round.
            for (auto& e : list) present = present || e.first == &s;
            if (!present) list.emplace_back(&s, [&s] { s.OnEvent(); });
        }
        for (std::size_t i = list.size(); i-- > 0;) list[i].second();
        for (Screen& s : f.screens) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->first == &s) {
                    list.erase(it);
                    // Leaves the loop at once, because erase has invalidated the iterator that the
                    // loop would advance.
                    break;
                }
            }
        }
    };
    round();
    if (f.Calls() != 10 || !map[kIntKey].empty()) Invalid("std churn");
    for (auto _ : state) round();
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_StdMapChurn);

// ---- logger ----

struct Quiet {
    // Switches off the echo to stderr, so console output does not enter the timing. The runtime
    // member is already constructed when this body uses it.
    Quiet() { runtime.ConsoleService().SetStderrEcho(false); }
    engine::Runtime runtime;
};

void BM_FLoggerSwitchedOff(benchmark::State& state) {
    Quiet quiet;
    FLogger::isWriteLog = false;
    // Built before the loop, so the timing covers the call alone. The text is too long for a
    // short-string buffer, so a copy made inside Log would show up as an allocation.
    const std::string text = "ResLoginMessage received, id 101201, a line well past the short-string size";
    for (auto _ : state) FLogger::Log(text);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FLoggerSwitchedOff);

const std::vector<engine::Boxed>& JoinArgs() {
    // Built once on first use. The empty box is there to exercise the null case, which Combine has
    // to render as NULL.
    static const std::vector<engine::Boxed> args = {engine::Boxed("recv"), engine::Boxed(std::int32_t{101201}),
                                                    engine::Boxed(), engine::Boxed(std::string("player")),
                                                    engine::Boxed(std::int64_t{1000000000000001})};
    return args;
}
// Two spaces follow every value, the last one included, so the text ends in two spaces and the
// other joins must reproduce that.
const char* const kJoined = "recv  101201  NULL  player  1000000000000001  ";

std::string FmtJoin() {
    // NULL is passed as ordinary text, because there is no empty box on this side; the other four
    // values equal those in JoinArgs.
    return fmt::format("{}  {}  {}  {}  {}  ", "recv", 101201, "NULL", std::string("player"), 1000000000000001LL);
}

std::string StreamJoin() {
    // A new stream per call, so its construction is part of the measured cost.
    std::ostringstream out;
    out << "recv" << "  " << 101201 << "  " << "NULL" << "  " << std::string("player") << "  " << 1000000000000001LL
        << "  ";
    return out.str();
}

void CheckJoins() {
    // All three joins are compared with one fixed text, whichever benchmark is about to run. The
    // call also builds the static arguments before the timing starts.
    if (FLogger::Combine(JoinArgs()) != kJoined || FmtJoin() != kJoined || StreamJoin() != kJoined) Invalid("join text");
}

void BM_FLoggerCombine(benchmark::State& state) {
    CheckJoins();
    for (auto _ : state) benchmark::DoNotOptimize(FLogger::Combine(JoinArgs()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FLoggerCombine);

void BM_FmtFormatJoin(benchmark::State& state) {
    CheckJoins();
    for (auto _ : state) benchmark::DoNotOptimize(FmtJoin());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FmtFormatJoin);

void BM_OstringstreamJoin(benchmark::State& state) {
    CheckJoins();
    for (auto _ : state) benchmark::DoNotOptimize(StreamJoin());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OstringstreamJoin);

// ---- boxing text ----
// A fresh text of `state.range(0)` bytes is made each iteration and boxed as an rvalue (BM_BoxTextRvalue),
// as an lvalue, which copies it (BM_BoxTextCopy), or put straight into a shared string (BM_SharedStringMove,
// the floor: one control block, the buffer moved).

std::string BoxText(std::size_t size) {
    std::string text(size, 'x');
    // Cycles through the alphabet: position 25 holds z and position 26 starts again with a. Lost
    // or shifted bytes would thus show in the comparison.
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// Tests the kind as well as the content, since a box of another kind could print the same
// characters.
void CheckBoxedText(const engine::Boxed& box, const std::string& text) {
    if (!box.IsText() || box.ToString() != text) Invalid("boxed text");
}

void BM_BoxTextRvalue(benchmark::State& state) {
    const std::string source = BoxText(static_cast<std::size_t>(state.range(0)));
    {
        std::string text = source;
        CheckBoxedText(engine::Boxed(std::move(text)), source);
    }
    for (auto _ : state) {
        // The move below empties the text, so a fresh copy is needed each time. The other two
        // benchmarks make the same copy inside their loops, so it cancels out when they are
        // compared.
        std::string text = source;
        engine::Boxed box(std::move(text));
        benchmark::DoNotOptimize(box);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BoxTextCopy(benchmark::State& state) {
    const std::string source = BoxText(static_cast<std::size_t>(state.range(0)));
    {
        const std::string text = source;
        CheckBoxedText(engine::Boxed(text), source);
    }
    for (auto _ : state) {
        // Being const, the text cannot be moved from, so the box has to take its own copy of the
        // bytes.
        const std::string text = source;
        engine::Boxed box(text);
        benchmark::DoNotOptimize(box);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SharedStringMove(benchmark::State& state) {
    const std::string source = BoxText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = source;
        // make_shared places the control block and the string object in one allocation; a long
        // text's buffer is taken over, not copied.
        auto shared = std::make_shared<std::string>(std::move(text));
        benchmark::DoNotOptimize(shared);
    }
    state.SetItemsProcessed(state.iterations());
}

void BoxTextArgs(benchmark::internal::Benchmark* b) {
    // 8 bytes fit in the short-string buffer of the common libraries, where a move copies the
    // characters anyway; from 64 on the text lies on the heap and a move passes on a pointer.
    for (int size : {8, 64, 512, 4096}) b->Arg(size);
}
BENCHMARK(BM_BoxTextRvalue)->Apply(BoxTextArgs);
BENCHMARK(BM_BoxTextCopy)->Apply(BoxTextArgs);
BENCHMARK(BM_SharedStringMove)->Apply(BoxTextArgs);

}  // namespace

BENCHMARK_MAIN();
