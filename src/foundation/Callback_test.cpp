/*
 * Checks how callbacks compare, combine, convert, fail and outlive their targets, and how engine
 * signals accept them. Bound functions append a tag and their argument to a log, so a test reads
 * from it which functions ran and in what order. The fixture owns that log and publishes it
 * through a global for the length of each test.
 */
#include "foundation/Callback.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/events/Signal.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "foundation/CallbackSignal.h"
#include "support/ScopedRuntime.h"

namespace Callback_test {

// Null outside a running CallbackTest, and the functions that log dereference it unchecked, so
// they may be invoked only inside one.
std::vector<std::string>* g_log = nullptr;

// An engine component, so callbacks hold it through its handle. Other shares Hit's signature to
// give a second method on the same object.
struct Probe : engine::Script {
    void Hit(int v) { g_log->push_back("probe" + std::to_string(v)); }
    void Other(int) {}
};

// Not an engine object: a raw pointer to it counts as always alive, while a shared_ptr is held
// weakly. The name tells instances apart in the log.
struct Plain {
    std::string name;
    void Hit(int v) { g_log->push_back(name + std::to_string(v)); }
    void Miss(int) {}
    int Twice(int v) const { return 2 * v; }
};

void FreeA(int v) { g_log->push_back("freeA" + std::to_string(v)); }
void FreeB(int) {}

class CallbackTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(CallbackTest, EqualityFollowsTargetAndFunction) {
    auto* object = engine::SceneObject::Create("o");
    Probe* probe = object->AddComponent<Probe>();
    // A second component on the same scene object shows that a target is the component, not the
    // object carrying it.
    Probe* probe2 = object->AddComponent<Probe>();
    Plain a{"a"}, b{"b"};
    auto shared = std::make_shared<Plain>();
    Callback<int> closure = [](int) {};

    struct Case {
        const char* name;
        Callback<int> x;
        Callback<int> y;
        bool equal;
    };
    // Rows build their two sides independently, except for the closure copy, because a closure has
    // no object or function to be matched by.
    const Case cases[] = {
        {"component and method rebuilt", Callback<int>(probe, &Probe::Hit), Callback<int>(probe, &Probe::Hit), true},
        {"raw pointer and handle", Callback<int>(probe, &Probe::Hit),
         Callback<int>(engine::Ref<Probe>(probe), &Probe::Hit), true},
        {"other component", Callback<int>(probe, &Probe::Hit), Callback<int>(probe2, &Probe::Hit), false},
        {"other method", Callback<int>(probe, &Probe::Hit), Callback<int>(probe, &Probe::Other), false},
        {"plain object rebuilt", Callback<int>(&a, &Plain::Hit), Callback<int>(&a, &Plain::Hit), true},
        {"other plain object", Callback<int>(&a, &Plain::Hit), Callback<int>(&b, &Plain::Hit), false},
        {"plain object other method", Callback<int>(&a, &Plain::Hit), Callback<int>(&a, &Plain::Miss), false},
        {"shared object rebuilt", Callback<int>(shared, &Plain::Hit), Callback<int>(shared, &Plain::Hit), true},
        {"free function", Callback<int>(&FreeA), Callback<int>(&FreeA), true},
        {"other free function", Callback<int>(&FreeA), Callback<int>(&FreeB), false},
        {"closure copy", closure, closure, true},
        {"closures written alike", Callback<int>([](int) {}), Callback<int>([](int) {}), false},
        {"null and null", Callback<int>(), Callback<int>(nullptr), true},
        {"null and bound", Callback<int>(), Callback<int>(&FreeA), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.x == c.y, c.equal) << c.name;
        // Equality must also hold with the sides swapped.
        EXPECT_EQ(c.y == c.x, c.equal) << c.name;
    }

    // The engine's delegate bound the same way names the same target and method.
    engine::Delegate<void(int)> engineDelegate(engine::Ref<Probe>(probe), &Probe::Hit);
    EXPECT_EQ(engineDelegate.Target(), Callback<int>(probe, &Probe::Hit).Target());
}

TEST_F(CallbackTest, MulticastRunsInBindOrderAndRemoveTakesTheLastOccurrence) {
    Plain a{"a"}, b{"b"};
    Callback<int> ca(&a, &Plain::Hit), cb(&b, &Plain::Hit);
    // The two ca entries give the removals below a first and a last occurrence to tell apart.
    Callback<int> all = ca + cb + ca;
    all.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    log.clear();
    (all - Callback<int>(&a, &Plain::Hit)).Invoke(2);
    // Had the first a been removed instead, the log would read b2, a2.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));

    log.clear();
    // Remove has to match both entries together: at index 1 of a,b,a it finds b,a and leaves the
    // first a.
    Callback<int> run = cb + ca;
    (all - run).Invoke(3);  // the run b,a at the end goes
    EXPECT_EQ(log, (std::vector<std::string>{"a3"}));

    // Removing the whole list gives the null delegate, not an empty list.
    EXPECT_TRUE((ca - ca).IsNull());
    EXPECT_EQ(all - Callback<int>(&FreeB), all);
    ASSERT_EQ(all.GetInvocationList().size(), 3u);
    EXPECT_EQ(all.GetInvocationList()[1], cb);

    // Adding to a copy leaves the original as it was.
    Callback<int> copy = all;
    // Combine builds a new list and assigns it to copy, while all still refers to the three-entry
    // one.
    copy += cb;
    EXPECT_EQ(all.EntryCount(), 3u);
    EXPECT_EQ(copy.EntryCount(), 4u);
}

TEST_F(CallbackTest, AThrownFailurePassesThroughAndStopsLaterEntries) {
    Plain a{"a"};
    Callback<int> thrower = [](int) { throw std::runtime_error("boom"); };
    // The thrower sits between two equal entries, so a single a1 in the log shows that the first
    // ran and the last did not.
    Callback<int> all = Callback<int>(&a, &Plain::Hit) + thrower + Callback<int>(&a, &Plain::Hit);
    EXPECT_THROW(all.Invoke(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    // A null callback throws, unlike a bound one whose target is dead, which is skipped.
    EXPECT_THROW(Callback<int>().Invoke(1), engine::InvalidOperationError);
}

TEST_F(CallbackTest, CallbackOutTakesItsResultTypeLastAndReturnsTheLastResult) {
    Plain a{"a"};
    // A const method is accepted too, since the constructor only asks that it can be invoked on
    // the object.
    CallbackOut<int, int> twice(&a, &Plain::Twice);
    EXPECT_EQ(twice.Invoke(21), 42);
    CallbackOut<int, int> both = twice + CallbackOut<int, int>([](int v) { return v + 1; });
    // Both functions receive 5; results are not chained. Twice gives 10, then the closure's 6
    // replaces it, whereas chaining would give 11.
    EXPECT_EQ(both.Invoke(5), 6);
    CallbackOut<std::string> noArgs = [] { return std::string("x"); };
    EXPECT_EQ(noArgs.Invoke(), "x");
    static_assert(std::is_same_v<CallbackOut<int, bool>, TypedCallback<bool(int)>>);
    static_assert(std::is_same_v<CallbackOut<int, float, bool>, TypedCallback<bool(int, float)>>);
}

TEST_F(CallbackTest, AsChecksTheSignature) {
    // Converting to the base keeps the signature and the entries, which is what As relies on to
    // restore the typed face.
    Delegate d = Callback<int>(&FreeA);
    EXPECT_NO_THROW(d.As<Callback<int>>().Invoke(4));
    EXPECT_EQ(log, (std::vector<std::string>{"freeA4"}));
    // The signature must match exactly; an int argument is not widened.
    EXPECT_THROW(d.As<Callback<std::int64_t>>(), engine::InvalidCastError);
    EXPECT_THROW(d.As<Callback<>>(), engine::InvalidCastError);
    using IntToInt = CallbackOut<int, int>;
    // Differs from d in its result type only. The alias keeps a template comma out of the macro,
    // which would split its arguments there.
    EXPECT_THROW(d.As<IntToInt>(), engine::InvalidCastError);
    // Null is let through before the signature check, as it carries no signature to compare.
    EXPECT_TRUE(Delegate().As<Callback<>>().IsNull());
    // The unary plus turns the lambda into a function pointer, so this binds a function rather
    // than a closure.
    const Callback<> other = +[] {};
    EXPECT_THROW(Delegate::Combine(d, other), engine::ArgumentError);
}

TEST_F(CallbackTest, ACallbackOnADestroyedTargetDoesNothingAndSaysSo) {
    auto* object = engine::SceneObject::Create("o");
    Probe* probe = object->AddComponent<Probe>();
    Callback<int> onComponent(probe, &Probe::Hit);
    // The lambda captures nothing; the owner passed here is what ties its life to the probe.
    Callback<int> ownedClosure = Callback<int>::FromClosure(engine::Ref<Probe>(probe), [](int) { g_log->push_back("c"); });
    auto shared = std::make_shared<Plain>(Plain{"s"});
    Callback<int> onShared(shared, &Plain::Hit);
    Callback<int> free(&FreeA);

    EXPECT_FALSE(onComponent.IsTargetDestroyed());
    // Destroys at once, so the checks that follow already see a dead target.
    engine::SceneObject::DestroyImmediate(probe);
    // The callback holds only a weak reference, so dropping this last owner expires its target.
    shared.reset();

    for (const Callback<int>* c : {&onComponent, &ownedClosure, &onShared}) {
        EXPECT_TRUE(c->IsTargetDestroyed());
        EXPECT_NO_THROW(c->Invoke(1));
    }
    // Shows that the dead entries were skipped, not merely that they did not throw.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(free.IsTargetDestroyed());
    // Still equal to one rebuilt for the same (dead) target: removal keeps working.
    EXPECT_TRUE(((onComponent + free) - Callback<int>(engine::Ref<Probe>(probe), &Probe::Hit)) == free);
}

TEST_F(CallbackTest, NullAndEmptyTargetsAreRefused) {
    Plain* none = nullptr;
    // A missing object is refused when binding, not later when invoking.
    EXPECT_THROW(Callback<int>(none, &Plain::Hit), engine::ArgumentNullError);
    EXPECT_THROW(Callback<int>(engine::Ref<Probe>(), &Probe::Hit), engine::ArgumentNullError);
    void (*noFunction)(int) = nullptr;
    // A null function pointer or an empty std::function is no error: it yields the null callback.
    EXPECT_TRUE(Callback<int>(noFunction).IsNull());
    EXPECT_TRUE(Callback<int>(std::function<void(int)>()).IsNull());
    EXPECT_TRUE(MapTypeTraits<Callback<int>>::IsNull(Callback<int>()));
    EXPECT_FALSE(MapTypeTraits<Delegate>::IsNull(Callback<int>(&FreeA)));
}

TEST_F(CallbackTest, EngineSignalsTakeCallbacks) {
    engine::Signal<int> signal;
    Plain a{"a"};
    auto sub = AddListener(signal, Callback<int>(&a, &Plain::Hit));
    // After this, destroying sub no longer removes the listener, so that is left to RemoveListener
    // below.
    sub.Release();
    signal.Invoke(1);
    RemoveListener(signal, Callback<int>(&a, &Plain::Hit));  // rebuilt, still found
    signal.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    // The cast to void discards the nodiscard Subscription on purpose.
    EXPECT_THROW((void)AddListener(signal, Callback<int>()), engine::InvalidOperationError);
    // A listener is registered under one target, and Target() of a two-entry callback would name
    // just the last.
    EXPECT_THROW((void)AddListener(signal, Callback<int>(&FreeA) + Callback<int>(&FreeB)),
                 engine::InvalidOperationError);
}

}  // namespace Callback_test
