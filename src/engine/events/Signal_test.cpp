/*
 * Drives Signal by adding, invoking, removing and destroying, and checks most results through the
 * order in which recording closures push their names into a log. Code listeners come back as
 * Subscription objects that remove them on destruction, so a test that wants a listener to stay
 * must keep that object or detach it. Persistent listeners have a separate count and no
 * subscription. The tests that change the list from inside a listener pin down the snapshot rule:
 * additions wait for the next call, removals take effect at once. Tests that expect logged
 * exceptions, or none, run on their own ConsoleHub.
 */
#include "engine/events/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/ConsoleCapture.h"
#include "engine/console/ConsoleHub.h"

namespace engine {
using test::ConsoleCapture;
namespace Signal_test {

// Both methods have the same signature but different weights, so the total in hits tells which
// ones ran: Hit(1) twice and Other(1) once give 1002.
struct SignalTarget : Object {
    int hits = 0;
    void Hit(int v) { hits += v; }
    void Other(int v) { hits += 1000 * v; }
};

using IntSignal = Signal<int>;
using Log = std::vector<std::string>;

// A closure that records its name, for order checks.
IntSignal::Listener Record(Log& log, std::string name) {
    // The log is captured by reference and must be alive whenever the closure runs; the name is
    // copied because the parameter ends with this function.
    return IntSignal::Listener::FromClosure([&log, name](int) { log.push_back(name); });
}

TEST(SignalTest, PersistentListenersRunFirstThenCodeListenersInAddOrder) {
    IntSignal signal;
    Log log;
    Subscription a = signal.AddListener(Record(log, "a"));
    signal.AddPersistentListener(Record(log, "p1"));
    Subscription b = signal.AddListener(Record(log, "b"));
    signal.AddPersistentListener(Record(log, "p2"));
    Subscription c = signal.AddListener(Record(log, "c"));

    signal.Invoke(0);
    // The order of the adds was a, p1, b, p2, c, so this result needs the persistent listeners to
    // run as a group before the others.
    EXPECT_EQ(log, (Log{"p1", "p2", "a", "b", "c"}));
    EXPECT_EQ(signal.PersistentListenerCount(), 2u);
    EXPECT_EQ(signal.ListenerCount(), 3u);
}

TEST(SignalTest, ArgumentsReachEveryKindOfListener) {
    IntSignal signal;
    auto t = std::make_unique<SignalTarget>();
    int closureSum = 0;
    Subscription s1 = signal.AddListener(IntSignal::Listener(t.get(), &SignalTarget::Hit));
    Subscription s2 = signal.AddListener([&closureSum](int v) { closureSum += v; });
    signal.Invoke(4);
    signal.Invoke(5);
    EXPECT_EQ(t->hits, 9);
    EXPECT_EQ(closureSum, 9);

    Signal<> bare;
    int bareCalls = 0;
    Subscription s3 = bare.AddListener([&bareCalls] { ++bareCalls; });
    bare.Invoke();
    EXPECT_EQ(bareCalls, 1);

    // With reference parameters the listener must get the caller's own string: appending "b" to a
    // copy would leave out at "a".
    Signal<std::string&, const std::string&> refs;
    Subscription s4 = refs.AddListener([](std::string& out, const std::string& in) { out += in; });
    std::string out = "a";
    refs.Invoke(out, "b");
    EXPECT_EQ(out, "ab");
}

TEST(SignalTest, RemoveAllListenersLeavesPersistentOnes) {
    IntSignal signal;
    Log log;
    signal.AddPersistentListener(Record(log, "p"));
    Subscription a = signal.AddListener(Record(log, "a"));
    Subscription b = signal.AddListener(Record(log, "b"));

    signal.RemoveAllListeners();
    EXPECT_EQ(signal.ListenerCount(), 0u);
    EXPECT_EQ(signal.PersistentListenerCount(), 1u);
    // The subscription was not touched itself; it learns of the removal through its weak link to
    // the listener.
    EXPECT_FALSE(a.Active());
    signal.Invoke(0);
    EXPECT_EQ(log, (Log{"p"}));
}

TEST(SignalTest, RemoveListenerTakesFirstEqualCodeListener) {
    IntSignal signal;
    auto t = std::make_unique<SignalTarget>();
    // This persistent listener is equal to the one removed below and must survive, because
    // RemoveListener looks only among the code listeners.
    signal.AddPersistentListener(IntSignal::Listener(t.get(), &SignalTarget::Hit));
    Subscription first = signal.AddListener(IntSignal::Listener(t.get(), &SignalTarget::Hit));
    Subscription other = signal.AddListener(IntSignal::Listener(t.get(), &SignalTarget::Other));
    Subscription second = signal.AddListener(IntSignal::Listener(t.get(), &SignalTarget::Hit));

    // Built again from the same object and method: equal to the registered ones.
    signal.RemoveListener(IntSignal::Listener(Ref<SignalTarget>(t.get()), &SignalTarget::Hit));
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(second.Active());
    EXPECT_TRUE(other.Active());
    EXPECT_EQ(signal.ListenerCount(), 2u);
    EXPECT_EQ(signal.PersistentListenerCount(), 1u);

    // The first subscription's listener is gone; unsubscribing it must not take the equal second one.
    first.Unsubscribe();
    signal.Invoke(1);
    // The persistent Hit and the second Hit add 1 each, and Other adds 1000 * 1.
    EXPECT_EQ(t->hits, 1 + 1 + 1000);

    // Not registered (a different closure): nothing changes.
    signal.RemoveListener([](int) {});
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST(SignalTest, CustomTargetEntryIsRemovedBySameObjectAndMethod) {
    IntSignal signal;
    auto t = std::make_unique<SignalTarget>();
    Ref<SignalTarget> ref = t.get();
    int calls = 0;
    // The entry is known by the object and method given as target, but what runs is the closure,
    // so calls goes up and Hit itself is not called.
    Subscription s = signal.AddListener(DelegateTarget::Method(ref, &SignalTarget::Hit), [&calls](int) { ++calls; });
    signal.Invoke(0);
    EXPECT_EQ(calls, 1);

    // This listener holds no matching closure, only the same target, which is enough to find the
    // entry.
    signal.RemoveListener(IntSignal::Listener(ref, &SignalTarget::Hit));
    EXPECT_FALSE(s.Active());
    signal.Invoke(0);
    EXPECT_EQ(calls, 1);
}

TEST(SignalTest, UnboundListenersAreRefused) {
    IntSignal signal;
    EXPECT_THROW((void)signal.AddListener(IntSignal::Listener()), InvalidOperationError);
    EXPECT_THROW(signal.AddPersistentListener(IntSignal::Listener()), InvalidOperationError);
    // A target alone does not make a listener: with a null callable the add is refused as well.
    EXPECT_THROW((void)signal.AddListener(DelegateTarget::Closure(), nullptr), InvalidOperationError);
    // A refused add must leave nothing behind in either list.
    EXPECT_EQ(signal.ListenerCount(), 0u);
    EXPECT_EQ(signal.PersistentListenerCount(), 0u);
}

// What a listener does to the list during a call, and what the rest of that call and the next one see.
TEST(SignalTest, ChangesDuringACallFollowTheSnapshot) {
    enum class Action { AddD, RemoveA, RemoveC, RemoveSelf, RemoveAll };
    // The actor is the listener that performs the action while it runs; first is the log of that
    // call and second the log of the call after it.
    struct Case {
        const char* name;
        char actor;
        Action action;
        Log first;
        Log second;
    };
    // In "removed before it ran", c is in the snapshot taken at the start, yet a removes it before
    // its turn, so the first log stops at b. An added d is not in that snapshot and shows up only
    // in the second log.
    const std::vector<Case> cases = {
        {"added listener waits for the next call", 'a', Action::AddD, {"p", "a", "b", "c"}, {"p", "a", "b", "c", "d"}},
        {"removed before it ran", 'a', Action::RemoveC, {"p", "a", "b"}, {"p", "a", "b"}},
        {"removed after it ran", 'c', Action::RemoveA, {"p", "a", "b", "c"}, {"p", "b", "c"}},
        {"removes itself", 'b', Action::RemoveSelf, {"p", "a", "b", "c"}, {"p", "a", "c"}},
        {"removes all code listeners", 'b', Action::RemoveAll, {"p", "a", "b"}, {"p"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntSignal signal;
        Log log;
        // The index is the letter minus 'a', so c is 2. Entry 3 stays inactive unless AddD fills
        // it; d has to be stored, or its subscription would remove it at once.
        Subscription subs[4];  // a, b, c, d
        // Limits the action to the first call. Without it, AddD would run again in the second
        // call, and assigning over subs[3] would remove the first d before its turn, so that log
        // would lack its final d.
        bool done = false;
        auto perform = [&] {
            switch (c.action) {
                case Action::AddD: subs[3] = signal.AddListener(Record(log, "d")); break;
                case Action::RemoveA: subs[0].Unsubscribe(); break;
                case Action::RemoveC: subs[2].Unsubscribe(); break;
                // The listener leaves the list while its own closure is still executing.
                case Action::RemoveSelf: subs[c.actor - 'a'].Unsubscribe(); break;
                case Action::RemoveAll: signal.RemoveAllListeners(); break;
            }
        };
        signal.AddPersistentListener(Record(log, "p"));
        for (char me : {'a', 'b', 'c'}) {
            // The letter is captured by value because the loop variable changes; everything else
            // is shared by reference with the test body.
            subs[me - 'a'] = signal.AddListener([&, me](int) {
                log.push_back(std::string(1, me));
                // The exchange returns the old flag and sets it. It is reached only for the actor,
                // so the other listeners cannot use up the single turn.
                if (me == c.actor && !std::exchange(done, true)) perform();
            });
        }
        signal.Invoke(0);
        EXPECT_EQ(log, c.first);
        log.clear();
        signal.Invoke(0);
        EXPECT_EQ(log, c.second);
    }
}

TEST(SignalTest, ReentrantInvokeSeesTheCurrentList) {
    IntSignal signal;
    Log log;
    // Declared before the closures, which capture them by reference; sc is still empty when b's
    // closure is made and is filled before the first Invoke.
    Subscription sc, sd;
    Subscription sa = signal.AddListener([&](int depth) {
        log.push_back("a" + std::to_string(depth));
        // Only the outer call goes on from here; otherwise each nested call would add another d
        // and invoke again without end.
        if (depth != 0) return;
        // d is in the inner call's snapshot but not in this one.
        sd = signal.AddListener([&](int d) { log.push_back("d" + std::to_string(d)); });
        signal.Invoke(1);
    });
    Subscription sb = signal.AddListener([&](int depth) {
        log.push_back("b" + std::to_string(depth));
        // Removing c in the inner call also hides it from the outer one, which has not reached it yet.
        if (depth == 1) sc.Unsubscribe();
    });
    sc = signal.AddListener([&](int depth) { log.push_back("c" + std::to_string(depth)); });

    signal.Invoke(0);
    // The outer call logs a0 and starts the inner one, which logs a1 and b1, skips the removed c
    // and logs d1. Back outside, b0 follows, c is skipped and d is not in the snapshot.
    EXPECT_EQ(log, (Log{"a0", "a1", "b1", "d1", "b0"}));
    EXPECT_EQ(signal.ListenerCount(), 3u);
}

TEST(SignalTest, SignalDestroyedByItsListenerFinishesTheCall) {
    auto signal = std::make_unique<IntSignal>();
    Log log;
    Subscription sa = signal->AddListener([&](int) {
        log.push_back("a");
        // Destroys the signal while its Invoke is still on the stack. The call must not depend on
        // the Signal object any more, and b still runs from the snapshot.
        signal.reset();
    });
    Subscription sb = signal->AddListener(Record(log, "b"));
    signal->Invoke(0);
    EXPECT_EQ(log, (Log{"a", "b"}));
    // Neither listener was unsubscribed; the subscriptions turn inactive because the signal is
    // gone.
    EXPECT_FALSE(sa.Active());
    EXPECT_FALSE(sb.Active());
}

// Gives each test a fresh current hub and puts the earlier one back afterwards, so messages from
// other tests cannot change the counts.
class SignalLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = ConsoleHub::Current();
        hub_ = std::make_shared<ConsoleHub>();
        hub_->SetStderrEcho(false);
        ConsoleHub::SetCurrent(hub_);
    }
    void TearDown() override { ConsoleHub::SetCurrent(previous_); }

    std::shared_ptr<ConsoleHub> previous_;
    std::shared_ptr<ConsoleHub> hub_;
};

TEST_F(SignalLogTest, ThrowingListenerIsLoggedAndTheNextRuns) {
    ConsoleCapture capture(*hub_);
    IntSignal signal;
    Log log;
    signal.AddPersistentListener([](int) { throw std::runtime_error("persistent broke"); });
    Subscription a = signal.AddListener([](int) { throw std::runtime_error("listener broke"); });
    Subscription b = signal.AddListener(Record(log, "b"));

    // Both throwing listeners come before b, so b is reached only if each exception is caught
    // separately and none leaves Invoke.
    signal.Invoke(0);
    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_EQ(capture.Count(LogKind::Exception), 2);
    EXPECT_TRUE(capture.Contains("persistent broke", LogKind::Exception));
    EXPECT_TRUE(capture.Contains("listener broke", LogKind::Exception));
    // A throwing listener stays registered.
    EXPECT_TRUE(a.Active());
}

TEST_F(SignalLogTest, DeadTargetListenersAreSkippedQuietly) {
    ConsoleCapture capture(*hub_);
    IntSignal signal;
    auto persistentTarget = std::make_unique<SignalTarget>();
    auto codeTarget = std::make_unique<SignalTarget>();
    auto owner = std::make_unique<SignalTarget>();
    Log log;
    signal.AddPersistentListener(IntSignal::Listener(persistentTarget.get(), &SignalTarget::Hit));
    Subscription code = signal.AddListener(IntSignal::Listener(codeTarget.get(), &SignalTarget::Hit));
    // The closure uses nothing of owner; the Ref only ties it to that object's life, so it counts
    // as dead once owner is destroyed.
    Subscription owned =
        signal.AddListener(IntSignal::Listener::FromClosure(Ref<SignalTarget>(owner.get()), [&log](int) {
            log.push_back("owned");
        }));
    Subscription live = signal.AddListener(Record(log, "live"));

    persistentTarget.reset();
    codeTarget.reset();
    owner.reset();
    signal.Invoke(1);

    EXPECT_EQ(log, (Log{"live"}));
    // Skipping a dead target is not an error, so not a single message may reach the hub.
    EXPECT_EQ(capture.Size(), 0u);
    // Dead code listeners are dropped; persistent ones stay as the template set them.
    EXPECT_EQ(signal.ListenerCount(), 1u);
    EXPECT_EQ(signal.PersistentListenerCount(), 1u);
    EXPECT_FALSE(code.Active());
    EXPECT_FALSE(owned.Active());
    EXPECT_TRUE(live.Active());
}

TEST(SubscriptionTest, DestructorRemovesTheListener) {
    IntSignal signal;
    Log log;
    {
        Subscription s = signal.AddListener(Record(log, "scoped"));
        EXPECT_TRUE(s.Active());
        EXPECT_EQ(signal.ListenerCount(), 1u);
    }
    EXPECT_EQ(signal.ListenerCount(), 0u);
    signal.Invoke(0);
    EXPECT_TRUE(log.empty());
}

TEST(SubscriptionTest, ReleaseLeavesTheListener) {
    IntSignal signal;
    Log log;
    {
        Subscription s = signal.AddListener(Record(log, "kept"));
        s.Release();
        // Active describes the subscription's own link, not the listener: it is false here
        // although "kept" still runs below.
        EXPECT_FALSE(s.Active());
    }
    // Detach has to be called on the temporary itself, which is destroyed at the end of this
    // statement and would take the listener with it.
    signal.AddListener(Record(log, "detached")).Detach();
    signal.Invoke(0);
    EXPECT_EQ(log, (Log{"kept", "detached"}));
}

TEST(SubscriptionTest, UnsubscribeIsIdempotentAndOnlyTouchesItsOwnListener) {
    IntSignal signal;
    Log log;
    Subscription a = signal.AddListener(Record(log, "a"));
    Subscription b = signal.AddListener(Record(log, "b"));
    a.Unsubscribe();
    // The first call cleared both weak links, so this one finds nothing to remove.
    a.Unsubscribe();
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(b.Active());
    signal.Invoke(0);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST(SubscriptionTest, MoveCarriesTheListener) {
    IntSignal signal;
    Log log;
    Subscription a = signal.AddListener(Record(log, "a"));
    Subscription moved = std::move(a);
    // Reading a after the move is well defined, because the move constructor resets its links
    // explicitly.
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(moved.Active());

    // Assigning over a live subscription removes the listener it had.
    Subscription b = signal.AddListener(Record(log, "b"));
    moved = std::move(b);
    EXPECT_EQ(signal.ListenerCount(), 1u);
    signal.Invoke(0);
    EXPECT_EQ(log, (Log{"b"}));

    std::vector<Subscription> owned;
    // The vector moves its elements when it grows, and no move may drop a listener: b plus these 8
    // makes 9.
    for (int i = 0; i < 8; ++i) owned.push_back(signal.AddListener(Record(log, "v")));
    EXPECT_EQ(signal.ListenerCount(), 9u);
    owned.clear();
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(SubscriptionTest, OutlivingTheSignalIsSafe) {
    Subscription s;
    Subscription released;
    {
        IntSignal signal;
        s = signal.AddListener([](int) {});
        released = signal.AddListener([](int) {});
    }
    EXPECT_FALSE(s.Active());
    // The weak link no longer locks, so nothing is called on the destroyed signal.
    s.Unsubscribe();
    released.Release();

    // A signal moved away from keeps its listeners with the new owner.
    IntSignal source;
    Log log;
    Subscription m = source.AddListener(Record(log, "m"));
    // The subscription is not told about the move; its link must lead to the listeners under their
    // new owner, so that m.Unsubscribe() below empties target.
    IntSignal target = std::move(source);
    EXPECT_TRUE(m.Active());
    target.Invoke(0);
    EXPECT_EQ(log, (Log{"m"}));
    m.Unsubscribe();
    EXPECT_EQ(target.ListenerCount(), 0u);
}

}  // namespace Signal_test
}  // namespace engine
