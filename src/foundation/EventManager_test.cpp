/*
 * Pins down the bus's running order, its duplicate check, its two key spaces and what happens when
 * handlers throw or change the bus mid-pass. The tests share the singleton bus; handlers append to
 * the fixture's log through g_log, so comparing that log with a list of strings checks both who
 * ran and in what order. Screens carry an optional action that runs inside their handler, which is
 * how a test alters the bus while a pass is under way.
 */
#include "foundation/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "foundation/EventListen.h"
#include "foundation/UIEventDefine.h"

namespace EventManager_test {

// A global, so that handlers without captures can reach the running test's log too. It points at
// the fixture's member and is valid only from SetUp to TearDown.
std::vector<std::string>* g_log = nullptr;

// A screen with a few handlers; each writes its name to the run log.
struct Screen {
    explicit Screen(std::string n) : name(std::move(n)) {}
    std::string name;
    std::function<void()> extra;  // what the handler does after logging, to change the bus mid-pass
    void OnEvent() {
        g_log->push_back(name);
        if (extra) extra();
    }
    // Logs the name with the value, so "A1" and "A2" tell two broadcasts apart.
    void OnInt(std::int32_t v) {
        g_log->push_back(name + std::to_string(v));
        if (extra) extra();
    }
    void OnTwo(std::int32_t a, const std::string& b) { g_log->push_back(name + std::to_string(a) + b); }
};

constexpr auto kKey = UIEventDefine::UIRefreshBook;

class EventManagerTest : public ::testing::Test {
public:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }

    // Builds a new callback on each call. Removing a handler with such a rebuilt one works because
    // the bus compares delegates by equality, not by identity.
    Callback<> Plain(Screen& s) { return Callback<>(&s, &Screen::OnEvent); }
    Callback<std::int32_t> Int(Screen& s) { return Callback<std::int32_t>(&s, &Screen::OnInt); }

    EventManager& bus = EventManager::Instance();
    std::vector<std::string> log;
    Screen a{"A"}, b{"B"}, c{"C"};
};

// Each case registers A, B, C in that order. Only the enumeration broadcast without arguments runs
// forward and gives A, B, C; the other forms count down from the end of the list.
TEST_F(EventManagerTest, OrdersOfTheBroadcastForms) {
    struct Case {
        const char* name;
        std::function<void(EventManager&, Screen&)> reg;
        std::function<void(EventManager&)> broadcast;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"enumeration key, one argument",
         [](EventManager& m, Screen& s) { m.RegisterEventHandle(kKey, Callback<std::int32_t>(&s, &Screen::OnInt)); },
         [](EventManager& m) { m.Broadcast<std::int32_t>(kKey, 1); }, {"C1", "B1", "A1"}},
        {"enumeration key, no argument",
         [](EventManager& m, Screen& s) { m.RegisterEventHandle(kKey, Callback<>(&s, &Screen::OnEvent)); },
         [](EventManager& m) { EXPECT_TRUE(m.Broadcast(kKey)); }, {"A", "B", "C"}},
        {"integer key, no argument",
         [](EventManager& m, Screen& s) { m.RegisterEventHandle(7, Callback<>(&s, &Screen::OnEvent)); },
         [](EventManager& m) { m.Broadcast(7); }, {"C", "B", "A"}},
        {"integer key, two arguments",
         [](EventManager& m, Screen& s) {
             // The callback is typed on std::string, so the broadcast names std::string as well: a
             // bare "x" would deduce const char*, and argument types must match exactly.
             m.RegisterEventHandle(7, Callback<std::int32_t, std::string>(&s, &Screen::OnTwo));
         },
         [](EventManager& m) { m.Broadcast<std::int32_t, std::string>(7, 2, "x"); }, {"C2x", "B2x", "A2x"}},
    };
    for (const Case& cs : cases) {
        // Cases reuse the same keys with different handler types. An int handler left under kKey
        // would make the next case's broadcast without arguments throw.
        bus.UnRegisterAll();
        log.clear();
        for (Screen* s : {&a, &b, &c}) cs.reg(bus, *s);
        cs.broadcast(bus);
        EXPECT_EQ(log, cs.expected) << cs.name;
    }
}

// The duplicate check covers one key's list only: A is held once under kKey and once more under
// UIBlessTip, so it is logged once for each key.
TEST_F(EventManagerTest, RegistrationIsDeduplicatedPerKey) {
    bus.RegisterEventHandle(kKey, Plain(a));
    bus.RegisterEventHandle(kKey, Plain(a));  // rebuilt for the same object and method
    bus.RegisterEventHandle(UIEventDefine::UIBlessTip, Plain(a));
    EXPECT_EQ(bus.HandlerCount(kKey), 1u);
    bus.Broadcast(kKey);
    bus.Broadcast(UIEventDefine::UIBlessTip);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "A"}));
}

TEST_F(EventManagerTest, TheNoArgumentEnumerationBroadcastTellsWhetherAnyoneListened) {
    EXPECT_FALSE(bus.Broadcast(kKey));
    bus.RegisterEventHandle(kKey, Plain(a));
    bus.RegisterEventHandle(kKey, Plain(b));
    EXPECT_TRUE(bus.Broadcast(kKey));
    bus.UnRegisterEventHandle(kKey, Plain(a));
    bus.UnRegisterEventHandle(kKey, Plain(b));
    bus.UnRegisterEventHandle(kKey, Plain(b));  // absent: nothing
    // Removing the last handler leaves an empty list in the map. HasList is therefore still true,
    // while the broadcast finds no live handler, starts no pass and returns false.
    EXPECT_TRUE(bus.HasList(engine::EnumValue(kKey)));
    EXPECT_FALSE(bus.Broadcast(kKey));
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    bus.RegisterEventHandle(kKey, Plain(c));
    bus.UnRegisterType(kKey);
    EXPECT_FALSE(bus.Broadcast(kKey));
    EXPECT_THROW(bus.Broadcast(engine::EnumValue()), engine::ArgumentNullError);
}

TEST_F(EventManagerTest, IntegerAndEnumerationKeysNeverMeet) {
    // The two registrations land in separate maps, so neither broadcast can reach the other's
    // handler.
    bus.RegisterEventHandle(UIEventDefine::UICURRENT_OPEN, Plain(a));
    bus.RegisterEventHandle(200015, Plain(b));
    bus.Broadcast(200015);
    EXPECT_EQ(log, (std::vector<std::string>{"B"}));
    log.clear();
    bus.Broadcast(UIEventDefine::UICURRENT_OPEN);
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    // Another enumeration type with the same number is another key too.
    enum class Other : std::int32_t { Same = 200015 };
    log.clear();
    // This key shares a map with the UIEventDefine keys, so it is the enumeration type inside
    // EnumValue that keeps the two apart.
    EXPECT_FALSE(bus.Broadcast(Other::Same));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, FailuresPassToTheBroadcasterAndStopThePass) {
    bus.RegisterEventHandle(kKey, Int(a));
    bus.RegisterEventHandle(kKey, Int(b));
    // Registered last, so a backward pass meets it first. An int32 argument is not widened to
    // int64; the cast fails before A or B can log.
    bus.RegisterEventHandle(kKey, Callback<std::int64_t>([](std::int64_t) { g_log->push_back("long"); }));
    EXPECT_THROW(bus.Broadcast<std::int32_t>(kKey, 1), engine::InvalidCastError);  // the long handler runs first
    EXPECT_TRUE(log.empty());
    // This form runs forward, so here it is A's int handler that fails, being called with no
    // argument.
    EXPECT_THROW(bus.Broadcast(kKey), engine::InvalidCastError);

    bus.UnRegisterAll();
    bus.RegisterEventHandle(kKey, Int(a));
    bus.RegisterEventHandle(kKey, Callback<std::int32_t>([](std::int32_t) { throw std::runtime_error("handler"); }));
    EXPECT_THROW(bus.Broadcast<std::int32_t>(kKey, 1), std::runtime_error);
    EXPECT_TRUE(log.empty());
    // The exception unwinds through the pass guard, which ends the pass but removes nothing, so
    // both handlers are still registered.
    EXPECT_EQ(bus.HandlerCount(kKey), 2u);
}

TEST_F(EventManagerTest, ChangesDuringAPass) {
    struct Case {
        const char* name;
        std::function<void(EventManagerTest&)> setUp;
        std::function<void(EventManager&)> broadcast;
        std::vector<std::string> expected;
        std::vector<std::string> nextPass;
    };
    // Removals during a pass only null their slots, which the pass then skips. UnRegisterType
    // nulls the whole list, so A never runs after B; UnRegisterAll drops the maps instead, and the
    // pass goes on over the list it holds.
    const std::vector<Case> cases = {
        {"the last handler removes the earlier ones in a backward pass",
         [](EventManagerTest& t) {
             t.c.extra = [&t] {
                 t.bus.UnRegisterEventHandle(kKey, t.Int(t.a));
                 t.bus.UnRegisterEventHandle(kKey, t.Int(t.b));
             };
         },
         [](EventManager& m) { m.Broadcast<std::int32_t>(kKey, 1); }, {"C1"}, {"C1"}},
        {"a handler removes one before it and one it already ran",
         [](EventManagerTest& t) {
             // With slots A, B, C the pass has run C and stands at B. Nulling slots 0 and 2 leaves
             // nothing below B, so the pass ends, and compaction leaves only B for the next one.
             t.b.extra = [&t] {
                 t.bus.UnRegisterEventHandle(kKey, t.Int(t.a));
                 t.bus.UnRegisterEventHandle(kKey, t.Int(t.c));
             };
         },
         [](EventManager& m) { m.Broadcast<std::int32_t>(kKey, 1); }, {"C1", "B1"}, {"B1"}},
        {"self-removal in the forward pass",
         [](EventManagerTest& t) { t.a.extra = [&t] { t.bus.UnRegisterEventHandle(kKey, t.Plain(t.a)); }; },
         [](EventManager& m) { m.Broadcast(kKey); }, {"A", "B", "C"}, {"B", "C"}},
        {"UnRegisterType mid-pass ends it",
         [](EventManagerTest& t) { t.b.extra = [&t] { t.bus.UnRegisterType(kKey); }; },
         [](EventManager& m) { m.Broadcast<std::int32_t>(kKey, 1); }, {"C1", "B1"}, {}},
        {"UnRegisterAll mid-pass lets the pass finish",
         [](EventManagerTest& t) { t.c.extra = [&t] { t.bus.UnRegisterAll(); }; },
         [](EventManager& m) { m.Broadcast<std::int32_t>(kKey, 1); }, {"C1", "B1", "A1"}, {}},
        {"a handler added in the forward pass runs in it",
         [](EventManagerTest& t) {
             // The forward pass reads the list's size again at each step, so the handler appended
             // at index 3 is reached after C. The append may move the list's storage; the pass
             // runs a copy of each delegate, so that does not disturb it.
             t.a.extra = [&t] { t.bus.RegisterEventHandle(kKey, Callback<>([] { g_log->push_back("new"); })); };
         },
         [](EventManager& m) { m.Broadcast(kKey); }, {"A", "B", "C", "new"}, {}},
    };
    for (const Case& cs : cases) {
        bus.UnRegisterAll();
        log.clear();
        a.extra = b.extra = c.extra = nullptr;
        // The case's name selects the handler type. A case that broadcasts without arguments must
        // have "forward" in its name, or it gets int handlers and the broadcast throws.
        const bool forward = std::string(cs.name).find("forward") != std::string::npos;
        for (Screen* s : {&a, &b, &c}) {
            if (forward) {
                bus.RegisterEventHandle(kKey, Plain(*s));
            } else {
                bus.RegisterEventHandle(kKey, Int(*s));
            }
        }
        cs.setUp(*this);
        EXPECT_NO_THROW(cs.broadcast(bus)) << cs.name;
        EXPECT_EQ(log, cs.expected) << cs.name;
        // The second broadcast, with the extra actions off, shows which handlers stayed
        // registered. An empty nextPass means that this is not checked, not that nobody should
        // run.
        if (!cs.nextPass.empty()) {
            a.extra = b.extra = c.extra = nullptr;
            log.clear();
            cs.broadcast(bus);
            EXPECT_EQ(log, cs.nextPass) << cs.name;
        }
    }
}

TEST_F(EventManagerTest, ABackwardPassSeesHandlersAddedDuringItNextTime) {
    bus.RegisterEventHandle(kKey, Int(a));
    c.extra = nullptr;
    // The backward pass fixes its start at length 1 and counts down, so B, appended at index 1, is
    // missed. The next pass starts from length 2 and runs B, then A.
    a.extra = [this] { bus.RegisterEventHandle(kKey, Int(b)); };
    bus.Broadcast<std::int32_t>(kKey, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"A1"}));
    a.extra = nullptr;
    log.clear();
    bus.Broadcast<std::int32_t>(kKey, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"B2", "A2"}));
}

// One list of handlers, run to register and then to unregister, leaves the bus as it found it, other
// listeners of the same keys untouched.
TEST_F(EventManagerTest, OneHandlerListRegistersAndUnregisters) {
    bus.RegisterEventHandle(kKey, Plain(c));
    // Called once to register and once to unregister, building its callbacks anew each time, so
    // the removal relies on delegate equality.
    const auto handlers = [this](const auto& handle) {
        handle(kKey, Plain(a));
        handle(UIEventDefine::UIBlessTip, Int(b));
        handle(7, Plain(b));
    };
    ListenEvents(true, handlers);
    bus.Broadcast(kKey);
    bus.Broadcast<std::int32_t>(UIEventDefine::UIBlessTip, 2);
    bus.Broadcast(7);
    // C was there first and the kKey broadcast runs forward, hence C before A.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "A", "B2", "B"}));
    log.clear();
    ListenEvents(false, handlers);
    bus.Broadcast(kKey);
    bus.Broadcast<std::int32_t>(UIEventDefine::UIBlessTip, 2);
    bus.Broadcast(7);
    EXPECT_EQ(log, (std::vector<std::string>{"C"}));
    EXPECT_EQ(bus.HandlerCount(kKey), 1u);
}

TEST_F(EventManagerTest, UnRegisterAllEmptiesEveryKey) {
    bus.RegisterEventHandle(kKey, Plain(a));
    bus.RegisterEventHandle(3, Plain(b));
    bus.UnRegisterAll();
    bus.Broadcast(kKey);
    bus.Broadcast(3);
    EXPECT_TRUE(log.empty());
    // Unlike UnRegisterType, which keeps an empty list under the key, UnRegisterAll drops the
    // lists themselves.
    EXPECT_FALSE(bus.HasList(3));
    // The bus is a singleton cleared by the foundation's reset.
    bus.RegisterEventHandle(3, Plain(b));
    engine::StaticResets::ResetAll();
    EXPECT_FALSE(EventManager::Instance().HasList(3));
}

}  // namespace EventManager_test
